// What the camera command functions share: the message encoding, the two
// ways a command leaves (a LAN device, the monitor service) and the cache
// updates made after a command was sent.
#pragma once

#include <functional>
#include <string>

#include "Utils/VYTypes.h"

struct Dict;

namespace clientapi_detail {

// Every command names this node of the camera, whatever its video type.
inline constexpr char kCommandNode[] = "video.vbVideo.MPEG4";

// The bencode text of a message, in a buffer sized for it; "" when it
// cannot be written.
std::string EncodeMessage(Dict* dict);

// Sends the message to a LAN device's service `code` (a handle of 0 is every
// device) and destroys it. NetSendLan's result, -1 when nothing was written;
// 0 when the device's link is still coming up and the text waits for it
// (never on the caller's thread).
int SendMessageLan(int handle, u32 code, Dict* dict);
int SendTextLan(int handle, u32 code, const std::string& text);

// Dials a chain to a LAN device as client (ExecDial) without waiting for its
// link: 0 when dialled or held for the link, -1 when refused at once. A held
// dial that never goes out is reported as the call's failure.
int DialLan(int handle, const char* sid, const std::string& chain);
// Tells the GUI that the LAN call with this call id failed here.
void ReportCallFailed(const char* sid);

// Runs `change` on a device's cached description ("eventInbandDesc") or
// presence ("LocalData") text under the one cache lock; `change` returns
// false to leave the text as it was. False when nothing is cached.
bool ChangeDescription(const std::string& devid, const std::function<bool(std::string&)>& change);
bool ChangePresence(const std::string& devid, const std::function<bool(std::string&)>& change);

}  // namespace clientapi_detail

extern "C" {
// Sets one integer of a device's cached description; nothing when none is
// cached. The first argument is not read.
void SetLanParam(void* unused, int value, const char* devid, const char* key);
}
