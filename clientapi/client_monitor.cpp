// Requests to the monitor service: registration, the account's device list,
// the video, listen and talk invites with their acknowledgement, and the end
// of a call.
#include <stdio.h>
#include <string.h>

#include <atomic>
#include <string>
#include <vector>

#include "Utils/cpacket.h"
#include "clientapi/clientapi_internal.h"
#include "framework/init.h"

namespace clientapi_detail {

// Shared with client_ptz.cpp, where the value 6 makes ControlWithdrawn hold back the WAN head and
// picture commands; vy_DoInvite resets it to 0 before each video invite.
std::atomic<u16> g_permissions{0};

// Takes ownership of dict: after the null check it is destroyed on every path, even when encoding
// fails. The buffer is sized by DictEncodedSize. An empty or failed encoding returns -1 without
// sending; otherwise the NetSend result is returned.
int SendToMonitor(Dict* dict) {
    if (!dict) return -1;
    std::vector<char> text(DictEncodedSize(dict));
    int length = text.empty() ? 0 : DictEncode(text.data(), text.size(), dict);
    DictDestroy(dict);
    if (length <= 0) return -1;
    return NetSend("RAZUVUdurod", text.data(), static_cast<u32>(length));
}

// Any of the four listed types selects the one MPEG4 input whatever the channel. "vydvr" selects a
// per-channel input numbered from 1, so channel 0 gives "video.vbVideo.H264_1". A null or other
// type gives the bare prefix.
std::string VideoInputName(const char* video_type, int channel) {
    static const char* const mpeg4[] = {"MPEG4", "H264_1", "H264", "MJPEG"};
    if (video_type) {
        for (const char* type : mpeg4)
            if (strcmp(video_type, type) == 0) return "video.vbVideo.MPEG4";
        if (strcmp(video_type, "vydvr") == 0) return "video.vbVideo.H264_" + std::to_string(channel + 1);
    }
    return "video.vbVideo.";
}

bool IsRecorder(const char* video_type) { return video_type && strcmp(video_type, "vydvr") == 0; }

}  // namespace clientapi_detail

using namespace clientapi_detail;

namespace {

constexpr int kMaxResEntries = 64;  // "sidNum" entries copied into "resInfo"
constexpr size_t kMaxResInfo = 4095;

// The call id: 32 characters after the login id, NUL at 32 and at 36.
void MakeWanCallId(char* buffer) {
    GetUUID(buffer, LoginId().c_str());
    buffer[FW_UUID_SIZE - 1] = '\0';
    buffer[36] = '\0';
}

// A value as it is: text or nested dictionary. Absent keys stay absent.
void CopyKey(Dict* to, Dict* from, const char* key) {
    if (const char* text = DictGetStr(from, key)) {
        DictSetStr(to, key, text);
    } else if (Dict* nested = DictGetDict(from, key)) {
        DictSetDict(to, key, nested);
    }
}

// Shared by the listen and talk invites, which differ only in lParam, input, echo and resouce. The
// call id is written into callid before the request is built, so the caller holds it even when
// sending then fails. Both pointers must be non-null.
int AudioInvite(char* callid, const char* devid, int lparam, const char* input, const char* echo, int resource) {
    if (!callid || !devid) return -1;
    MakeWanCallId(callid);
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 140);
    DictSetInt(dict, "lParam", lparam);
    DictSetStr(dict, "input", input);
    DictSetStr(dict, "echo", echo);
    DictSetStr(dict, "id", LoginId().c_str());
    DictSetInt(dict, "resouce", resource);
    DictSetStr(dict, "Callid", callid);
    DictSetStr(dict, "To", devid);
    return SendToMonitor(dict);
}

}  // namespace

extern "C" {

int vy_RegionMonServer(void) {
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 101);
    DictSetStr(dict, "id", LoginId().c_str());
    return SendToMonitor(dict);
}

int vy_GetItem(int) {
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 104);
    DictSetInt(dict, "parendid", 1);
    DictSetInt(dict, "Flag", 1);
    DictSetStr(dict, "id", LoginId().c_str());
    return SendToMonitor(dict);
}

int vy_DoInvite(char* callid, const char* devid, const char* video_type, int channel) {
    if (!callid) return -1;
    // Clears the permission value left by an earlier call, so the head commands are not held back
    // for the new call.
    g_permissions.store(0);
    MakeWanCallId(callid);
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 140);
    DictSetInt(dict, "resouce", 2);
    DictSetStr(dict, "To", devid);
    DictSetStr(dict, "id", LoginId().c_str());
    DictSetInt(dict, "Flag", 5);
    DictSetStr(dict, "Callid", callid);
    // Only a recorder gets "Count", one more than the channel, matching the H264_n input name:
    // channel 2 gives Count 3 and "video.vbVideo.H264_3".
    if (IsRecorder(video_type)) DictSetInt(dict, "Count", channel + 1);
    DictSetStr(dict, "input", VideoInputName(video_type, channel).c_str());
    DictSetStr(dict, "echo", "VYPCPresent.VYPCPresent");
    DictSetStr(dict, "operator", "read");
    return SendToMonitor(dict);
}

int vy_DoWanAudioInvite(char* callid, const char* devid, int, const void*, int) {
    return AudioInvite(callid, devid, 3214, "audio.vbAudio.Out", "VYPCAudioPlay.VYPCAudioPlay", 6);
}

int vy_DoWanAudioSayInvite(char* callid, const char* devid, int, const void*, int) {
    return AudioInvite(callid, devid, 3215, "audio.vbAudio.In", "VYPCAudioSayPlay.VYPCAudioSayPlay", 7);
}

int vy_DoMonCloseDialog(const char* devid, const char* callid) {
    if (!callid) return -1;
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 145);
    DictSetStr(dict, "Callid", callid);
    DictSetStr(dict, "To", devid);
    DictSetStr(dict, "id", LoginId().c_str());
    return SendToMonitor(dict);
}

// Answers an invite with MainCmd 142, SubCmd 100, and echoes the invite's own keys back. The send
// result is dropped.
void OnMonInviteResult(int, Dict* answer) {
    if (!answer) return;
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 142);
    DictSetInt(dict, "SubCmd", 100);
    for (const char* key : {"To", "id", "Callid", "input", "echo", "resouce", "Count", "sidNum"})
        CopyKey(dict, answer, key);
    // Only resouce 5, the SD download invite built by DoMonDowSdData, carries "videoinfo".
    if (DictGetInt(answer, "resouce") == 5) CopyKey(dict, answer, "videoinfo");

    const char* res_text = DictGetStr(answer, "resInfo");
    // The length is capped at kMaxResInfo, so an unterminated or oversized text is read no further
    // than 4095 bytes. Without "resInfo" an empty dictionary is used and nothing is copied.
    Dict* res = res_text ? DictCreate(res_text, strnlen(res_text, kMaxResInfo)) : DictCreate(nullptr, 0);
    Dict* out = DictCreate(nullptr, 0);
    int count = DictGetInt(answer, "sidNum");
    // Example: sidNum 2 copies sidN0, devidN0, nodeN0 and resTypeN0, then the same four with
    // suffix 1. A sidNum above 64 is capped, and zero or negative copies none.
    if (count > kMaxResEntries) count = kMaxResEntries;
    for (int i = 0; i < count; ++i) {
        for (const char* stem : {"sidN", "devidN", "nodeN", "resTypeN"}) {
            std::string key = stem + std::to_string(i);
            CopyKey(out, res, key.c_str());
        }
    }
    DictDestroy(res);
    char* encoded = nullptr;
    int n = DictEncodeAlloc(&encoded, out);
    DictDestroy(out);
    // The filtered entries go back as one encoded text; if encoding yields nothing, "resInfo" is
    // left out of the acknowledgement.
    if (n > 0) DictSetStr(dict, "resInfo", std::string(encoded, static_cast<size_t>(n)).c_str());
    DictEncodeFree(encoded);
    SendToMonitor(dict);
}

}  // extern "C"
