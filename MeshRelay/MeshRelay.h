// The flat network API: the functions through which the rest of the system
// reaches the overlay. One router object stands behind them (NetOpen).
#pragma once

#include "NodeManger/VYPacketInfo.h"
#include "Utils/VYTypes.h"
#include "netfactory/VYNetBase.h"

#ifdef __cplusplus
extern "C" {
#endif

// WAN reports. Data: id 0 with type 3 is a server payload (a u16 service
// code and its body); a pipe id with type 4 or 5 is pipe payload; the head
// is removed. Status: data null and len 0, type a VYNETS code (13 with the
// pipe id, any other with id 0). `data` is valid only during the call.
typedef void (*WANCallBack)(u32 id, u16 type, u16 len, char* data);

// LAN reports. Data of types 3, 4 and 5: `who` is the tag that came with the
// packet, `channel` the low 16 bits of its head id, the head removed. Type 11:
// `who` is the announcing peer's local id and `data` its whole presence text.
// Status: (peer's local id, 0, status, 0, null). `data` is valid only during
// the call.
typedef void (*LANCallBack)(u16 who, u16 channel, u16 type, u16 len, char* data);

int NetOpen(void);  // 0; -1 when the router object exists already
void NetClose(void);
int NetInit(WANCallBack callback);  // NetOpen and InitWAN: 1; -1 when the router exists already
void NetUnInit(void);
int AddLocalHostInfo(const _VYHOSTInfo* host);

int InitWAN(WANCallBack callback);  // 0 (a running WAN keeps its callback); -1 without router
void UnInitWAN(void);
// Starts the server link to the login host (a name or dotted address, its
// port, protocol 14 for UDP or 3 for TCP); the outcome comes later as status
// 9 or 6. 1 when under way; -1 without router or WAN.
int ConRemoteHostInfo(_VYHOSTInfo* host);
// Always 0: the outcome of a send is not reported.
int NetWrite(const _VYPacketInfo* info, char* data, u16 len);
// Sets the local ports opened for the server link at the next connect.
void SetMonPortInfoList(const char* text, u16 len);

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
// This node's instance tag, the "MacIP" its presence carries, written with a
// NUL: its length; -1 without router or LAN, or when the buffer is too small.
int GetLANMacIP(char* buffer, u16 size);
// 1 while a LAN stream holds data its peer has not acknowledged; 0 otherwise,
// also without router or LAN.
int LANHasUnsentData(void);
// Whether the stream from LAN peer `id` has taken in everything it was sent:
// no gap awaits a resend and nothing came from the peer for quietMs. 1, 0
// not yet, -1 without router, LAN or a stream to the peer, and once one of
// the peer's stream sessions ended with data missing (was replaced or
// removed with a gap open) after loss generation `since`. *gen (may be
// null; left as it is without router or LAN): the current generation, for
// a user of the stream to pass as `since` later, so that only losses after
// it started count.
int LANStreamSettled(u16 id, u32 quietMs, u32 since, u32* gen);

int NetBindPipe(u32 value);
int NetUnBindPipe(u32 value);
// Bytes received since the last call.
u32 GetVYNETPacetketSize(void);

#ifdef __cplusplus
}
#endif
