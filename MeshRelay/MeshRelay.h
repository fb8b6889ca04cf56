// The flat network API: the functions through which the rest of the system
// reaches the overlay. One router object stands behind them (NetOpen).
#pragma once

#include "NodeManger/VYPacketInfo.h"
#include "Utils/VYTypes.h"
#include "netfactory/VYNetBase.h"

#ifdef __cplusplus
extern "C" {
#endif

// LAN reports. Data of types 3, 4 and 5: `who` is the tag that came with the
// packet, `channel` the low 16 bits of its head id, the head removed. Type 11:
// `who` is the announcing peer's local id and `data` its whole presence text.
// Status: (peer's local id, 0, status, 0, null). `data` is valid only during
// the call.
typedef void (*LANCallBack)(u16 who, u16 channel, u16 type, u16 len, char* data);

int NetOpen(void);  // 0; -1 when the router object exists already
void NetClose(void);
void NetUnInit(void);
int AddLocalHostInfo(const _VYHOSTInfo* host);

int InitLAN(LANCallBack callback);  // 1; -1 without router or when LAN runs already
void UnInitLAN(void);
int AddLANEP(const char* ip, u16 port);  // the peer's local id as a signed 16-bit number
void RemLANEP(u16 id);
// Destination 0 is the broadcast endpoint, else a peer's local id.
int LANNetWrite(u16 dst, const _VYPacketInfo* info, char* data, u16 len);
int GetLANEPNodeInfo(u16 id, char* buffer, short length);
int LANConRemoteHostInfo(u16 id);
// Sends the presence announcement built from a NUL-terminated key/value text.
void LANReFlash(const char* text, u16 length);

int NetBindPipe(u32 value);
int NetUnBindPipe(u32 value);
// Bytes received since the last call.
u32 GetVYNETPacetketSize(void);

#ifdef __cplusplus
}
#endif
