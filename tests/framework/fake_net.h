// A recording stand-in for the flat network API: every write is kept
// (descriptor and bytes), and injected link reports reach the callbacks the
// framework registered on a thread of the fake's own, as the overlay's
// threads would call them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/fwnet.h"

namespace fake_net {

struct Write {
    bool lan;
    u16 destination;  // LAN peer; 0 on the WAN
    _VYPacketInfo info;
    std::string bytes;
};

void Install();  // before SysInit

std::vector<Write> Writes();
void ClearWrites();
// Waits (generously) until the writes satisfy pred; false on time-out.
bool WaitWrites(const std::function<bool(const std::vector<Write>&)>& pred);

// Reports delivered in order on the fake's thread.
void InjectWan(u32 id, u16 type, const std::string& data, bool status);
void InjectLan(u16 who, u16 channel, u16 type, const std::string& data, bool status);
void Drain();  // returns once everything injected so far was delivered
// The same, giving up after `seconds`: false when something is still under way.
bool DrainWithin(int seconds);

std::vector<std::string> Reflashes();
int InitWanCalls();
int UnInitWanCalls();
_VYHOSTInfo LastHost();
void SetConnectResult(int result);
// What LANConRemoteHostInfo gives: 1 (the default) the link is up, 0 a try
// went out (its link comes up when a status 9 or 10 is injected), -1 no such peer.
void SetLanConnectResult(int result);
int LanConnectCalls();
// Runs inside LANConRemoteHostInfo, on the caller's thread, before it
// answers (empty: none).
void SetLanConnectGate(std::function<void()> gate);
bool WaitLanConnectCalls(int count);  // generously
// What LANStreamSettled answers for every peer (1, settled, at start).
void SetStreamSettled(int settled);
// Whether a gap awaits a resend while the stream is not settled (asked with
// no quiet time); none at start.
void SetStreamGap(bool open);
// The stream's session is replaced with data missing: a new loss
// generation, which makes LANStreamSettled answer -1 to a session that
// started before it.
void StreamLoss();
// LANStreamSettled calls so far.
int StreamQueries();

// Bytes of a server payload: [u16 code][text][NUL].
std::string ServerPayload(u16 code, const std::string& text);

}  // namespace fake_net
