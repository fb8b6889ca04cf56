// The flat network functions the framework calls, as one table, so that
// tests can stand a recording fake in for the overlay.
#pragma once

#include "MeshRelay/MeshRelay.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct fw_net {
    int (*NetOpen)(void);
    void (*NetClose)(void);
    int (*InitWAN)(WANCallBack callback);
    void (*UnInitWAN)(void);
    int (*ConRemoteHostInfo)(_VYHOSTInfo* host);
    int (*NetWrite)(const _VYPacketInfo* info, char* data, u16 len);
    int (*InitLAN)(LANCallBack callback);
    void (*UnInitLAN)(void);
    int (*AddLANEP)(const char* ip, u16 port);
    int (*LANNetWrite)(u16 dst, const _VYPacketInfo* info, char* data, u16 len);
    int (*LANConRemoteHostInfo)(u16 id);
    void (*LANReFlash)(const char* text, u16 length);
    // Null in a table that has no streams: every peer counts as settled.
    int (*LANStreamSettled)(u16 id, u32 quietMs, u32 since, u32* gen);
} fw_net;

// Null restores the overlay's own functions. Set before SysInit.
void fwnet_set(const fw_net* net);
const fw_net* fwnet(void);

#ifdef __cplusplus
}
#endif
