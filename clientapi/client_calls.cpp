// Live video, listening and talking with a LAN camera: the chains dialled
// through session control and the hang-up.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "Utils/cpacket.h"
#include "clientapi/client_commands.h"
#include "clientapi/clientapi_internal.h"
#include "framework/asc.h"
#include "framework/init.h"
#include "framework/rsc.h"

namespace {

// Callers must pass a callid buffer of at least this size, because NewSession zeroes all 40 bytes.
constexpr size_t kCallIdBuffer = 40;

// The dict is destroyed on every path. An empty result means encoding failed, and Dial then
// returns -1 without sending anything.
std::string Encode(Dict* dict) {
    std::vector<char> text(DictEncodedSize(dict));
    int n = text.empty() ? 0 : DictEncode(text.data(), text.size(), dict);
    DictDestroy(dict);
    return n > 0 ? std::string(text.data(), static_cast<size_t>(n)) : std::string();
}

// A fresh session id, also handed to the caller as the call id.
bool NewSession(char* callid, char* sid) {
    if (!GenerateSID(sid)) return false;
    memset(callid, 0, kCallIdBuffer);
    // strnlen bounds the copy by the sid buffer's size.
    memcpy(callid, sid, strnlen(sid, RSC_SID_SIZE - 1));
    return true;
}

// Sends nothing when the chain is empty.
int Dial(int handle, const std::string& chain, const char* sid) {
    return chain.empty() ? -1 : clientapi_detail::DialLan(handle, sid, chain);
}

}  // namespace

namespace clientapi_detail {

// Builds a three-stage chain: the camera input, the network, and the local presenter keyed by sid.
// For a recorder the option is channel + 1, so channel 2 becomes 3. For other types channel 0
// omits "opN0" altogether.
std::string LanVideoChain(int handle, const char* sid, const char* callid, const char* video_type, int channel) {
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "id", handle);
    DictSetStr(dict, "ftN0", VideoInputName(video_type, channel).c_str());
    int option = IsRecorder(video_type) ? channel + 1 : channel;
    if (option > 0) DictSetInt(dict, "opN0", option);
    DictSetStr(dict, "ftN1", "net.0");
    DictSetStr(dict, "ftN2", "VYPCPresent.VYPCPresent");
    DictSetStr(dict, "opN2", sid);
    DictSetStr(dict, "Callid", callid);
    DictSetStr(dict, "sidN", sid);
    return Encode(dict);
}

std::string LanListenChain(int handle, const char* sid) {
    Dict* dict = DictCreate(nullptr, 0);
    DictSetStr(dict, "ftN0", "audio.vbAudio.Out");
    DictSetStr(dict, "ftN1", "net.0");
    DictSetStr(dict, "ftN2", "VYPCAudioPlay.VYPCAudioPlay");
    DictSetStr(dict, "opN2", sid);
    DictSetInt(dict, "id", handle);
    return Encode(dict);
}

// The order is reversed from listening: the local speech player is first and the camera's audio
// input last, with the handle under "To" rather than "id".
std::string LanTalkChain(int handle, const char* sid) {
    Dict* dict = DictCreate(nullptr, 0);
    DictSetStr(dict, "ftN0", "VYPCAudioSayPlay.VYPCAudioSayPlay");
    DictSetStr(dict, "ftN1", "net.0");
    DictSetStr(dict, "ftN2", "audio.vbAudio.In");
    DictSetStr(dict, "opN2", sid);
    DictSetInt(dict, "To", handle);
    return Encode(dict);
}

}  // namespace clientapi_detail

using namespace clientapi_detail;

extern "C" {

// A handle of 0 would send no request at all: the chain would be built here.
int vy_DoLanInvite(char* callid, int handle, const char* video_type, int channel) {
    if (!callid || handle <= 0) return -1;
    char sid[RSC_SID_SIZE] = {0};
    if (!NewSession(callid, sid)) return -1;
    char uuid[FW_UUID_SIZE] = {0};
    // The UUID becomes the chain's "Callid", while the caller's callid receives the sid.
    GetUUID(uuid, nullptr);
    // Any nonzero Dial result becomes -1, whereas the audio invites return Dial's result
    // unchanged.
    return Dial(handle, LanVideoChain(handle, sid, uuid, video_type, channel), sid) == 0 ? 0 : -1;
}

int vy_DoLanAudioInvite(char* callid, int handle, int, const void*, int) {
    if (!callid || handle <= 0) return -1;
    char sid[RSC_SID_SIZE] = {0};
    if (!NewSession(callid, sid)) return -1;
    return Dial(handle, LanListenChain(handle, sid), sid);
}

int vy_DoLanAudioSayInvite(char* callid, int handle, int, int, int) {
    if (!callid || handle <= 0) return -1;
    char sid[RSC_SID_SIZE] = {0};
    if (!NewSession(callid, sid)) return -1;
    return Dial(handle, LanTalkChain(handle, sid), sid);
}

// Returns 1 for any non-null callid, whatever the hang-up does.
int vy_DoLanClose(const char* callid) {
    if (!callid) return -1;
    SdCallClosed(callid);  // before the hang-up, so no late end mark slips through
    RSCHangup(AS_CLIENT, callid);
    fprintf(stderr, "Lan Close Callid=%s...\n", callid);
    return 1;
}

}  // extern "C"
