// Recordings on a camera's SD card: the list and delete requests (LAN and
// WAN), the download dial, the LAN list answer, and the hand-over of the
// downloaded frames to the GUI with the key-frame scan that sorts them.
#include <stdio.h>
#include <string.h>

#include <string>

#include "Utils/cpacket.h"
#include "clientapi/client_commands.h"
#include "clientapi/clientapi_internal.h"
#include "clientapi/slots.h"
#include "framework/asc.h"
#include "framework/init.h"
#include "framework/rsc.h"

using namespace clientapi_detail;

namespace {

// The caller's callid buffer must hold 40 bytes, because both download functions clear that many
// before writing the id.
constexpr size_t kCallIdBuffer = 40;
// Each limit is the largest encoded size, NUL included, that its message may have. A larger
// message encodes to "" and is not sent.
constexpr size_t kListRequest = 255;
constexpr size_t kRequest = 256;
constexpr size_t kLanOpenArgs = 256;
constexpr size_t kWanOpenArgs = 512;
constexpr size_t kChain = 4096;

const char kSource[] = "File.SDStorage.out";
const char kSink[] = "VYDriveTransf.VYDriveTransf";

// Bencoded into at most `limit` bytes with its NUL; "" when it does not fit.
// The dictionary is destroyed.
std::string Encode(Dict* dict, size_t limit) {
    std::string out;
    if (!dict) return out;
    // The size check comes first, so the buffer is filled only when the whole encoding fits. For
    // example, an encoded size of 300 with a limit of 256 gives "" without calling DictEncode.
    if (DictEncodedSize(dict) <= limit) {
        out.resize(limit);
        int n = DictEncode(&out[0], limit, dict);
        out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    }
    DictDestroy(dict);
    return out;
}

// An empty text makes SendTextLan return -1, so an oversized request is never sent.
int SendLan(int handle, Dict* dict, size_t limit) { return SendTextLan(handle, AS_CLIENT, Encode(dict, limit)); }

int SendWan(Dict* dict, size_t limit) {
    std::string text = Encode(dict, limit);
    if (text.empty()) return -1;
    return NetSend("RAZUVUdurod", text.c_str(), static_cast<u32>(text.size()));
}

// Both ends of the download chain receive this same text.
std::string OpenArgs(const char* callid, const char* file, int lParam, size_t limit) {
    Dict* dict = DictCreate(nullptr, 0);
    DictSetStr(dict, "Callid", callid);
    DictSetStr(dict, "recFile", file);
    DictSetInt(dict, "lParam", lParam);
    return Encode(dict, limit);
}

}  // namespace

namespace clientapi_detail {

// Builds a three-node chain: the SD source with the open arguments, the network node, and the
// transfer sink with the same arguments. "id" carries the LAN handle. Returns "" when the
// arguments or the chain exceed their limits.
std::string LanSdChain(int handle, const char* sid, const char* file, int lParam) {
    std::string args = OpenArgs(sid, file, lParam, kLanOpenArgs);
    if (args.empty()) return "";
    Dict* dict = DictCreate(nullptr, 0);
    DictSetStr(dict, "ftN0", kSource);
    DictSetStr(dict, "opN0", args.c_str());
    DictSetStr(dict, "ftN1", "net.0");
    DictSetStr(dict, "ftN2", kSink);
    DictSetStr(dict, "opN2", args.c_str());
    DictSetInt(dict, "id", handle);
    return Encode(dict, kChain);
}

}  // namespace clientapi_detail

extern "C" {

int DoLanReadSdData(int handle, int page, int pageSize, int lParam) {
    if (handle <= 0) return -1;
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 124);
    DictSetInt(dict, "currentpage", page);
    DictSetInt(dict, "pagesize", pageSize);
    DictSetInt(dict, "lParam", lParam);
    return SendLan(handle, dict, kListRequest);
}

// Handle 0 would reach every camera on the LAN, and a delete names no camera.
int DoLocalMonDeletePhoto(int handle, int recId, const char* recName) {
    // recName may be null when recId is non-zero; a delete with neither is refused.
    if (handle <= 0 || (recId == 0 && !recName)) return -1;
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 125);
    DictSetStr(dict, "recName", recName);
    DictSetInt(dict, "recID", recId);
    return SendLan(handle, dict, kRequest);
}

int DoLanDowSdData(char* callid, int handle, const char* recFile, int lParam) {
    if (!callid || !recFile || handle <= 0) return -1;
    char sid[RSC_SID_SIZE] = {0};
    if (!GenerateSID(sid)) return -1;
    memset(callid, 0, kCallIdBuffer);
    // The id is copied into callid up to RSC_SID_SIZE - 1 characters, and callid keeps it even if
    // building the chain or dialling then fails.
    memcpy(callid, sid, strnlen(sid, RSC_SID_SIZE - 1));
    std::string chain = LanSdChain(handle, sid, recFile, lParam);
    if (chain.empty()) return -1;
    SdDialled(sid);
    return DialLan(handle, sid, chain);
}

int DoMonSDReadData(const char* devid, int page, int pageSize, int) {
    // Page 0 is refused here, though the LAN form sends it. On the WAN "id" names the device and
    // "To" the login, the reverse of the invites.
    if (!devid || page == 0) return -1;
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 124);
    DictSetInt(dict, "currentpage", page);
    DictSetInt(dict, "pagesize", pageSize);
    DictSetStr(dict, "id", devid);
    DictSetStr(dict, "To", LoginId().c_str());
    return SendWan(dict, kRequest);
}

int DoMonDeletePhoto(const char* devid, int recId, const char* recName) {
    if (!devid || (recId == 0 && !recName)) return -1;
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 125);
    DictSetStr(dict, "recName", recName);
    DictSetInt(dict, "recID", recId);
    DictSetStr(dict, "To", LoginId().c_str());
    DictSetStr(dict, "id", devid);
    return SendWan(dict, kRequest);
}

int DoMonDowSdData(char* callid, const char* devid, const char* recFile, int lParam) {
    if (!callid) return -1;
    // The call id: 32 characters after the login id, cut at 36.
    memset(callid, 0, kCallIdBuffer);
    GetUUID(callid, LoginId().c_str());
    callid[FW_UUID_SIZE - 1] = '\0';
    callid[36] = '\0';
    // The arguments carry the new call id. This resouce 5 invite with "videoinfo" is the one whose
    // "videoinfo" OnMonInviteResult echoes back.
    std::string args = OpenArgs(callid, recFile, lParam, kWanOpenArgs);
    if (args.empty()) return -1;
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 140);
    DictSetInt(dict, "lParam", lParam);
    DictSetInt(dict, "resouce", 5);
    DictSetStr(dict, "To", devid);
    DictSetStr(dict, "id", LoginId().c_str());
    DictSetStr(dict, "Callid", callid);
    DictSetStr(dict, "videoinfo", args.c_str());
    DictSetStr(dict, "input", kSource);
    DictSetStr(dict, "echo", kSink);
    DictSetStr(dict, "operator", "read");
    // The whole invite, "videoinfo" included, must fit in 4096 bytes.
    return SendWan(dict, kChain);
}

void OnReLocalMonSDReadData(Dict* dict, const char*, u32) {
    if (dict) SdFileList(dict);
}

// Types 66, 130, 258 and 514 (1026 counts as 514) carry no picture.
void CallbackSdDataServer(unsigned instance, const char* data, int length, int type) {
    // End and cut codes arrive in length; they go to the GUI with null data and all four fields
    // set to 0.
    if (length == ClientCode::SdEnd || length == ClientCode::SdCut) {
        slots().sdData.Call(instance, static_cast<char*>(nullptr), length,
                            static_cast<short>(0), static_cast<short>(0), static_cast<short>(0),
                            static_cast<short>(0));
        return;
    }
    if (type == 1026) type = 514;
    if (type == 66 || type == 130 || type == 258 || type == 514) return;
    // Null data and frames of 2 bytes or fewer are dropped, because the first two bytes are a
    // header and not payload.
    if (!data || length <= 2) return;
    const unsigned char* u = reinterpret_cast<const unsigned char*>(data);
    // The header is little-endian. For example, bytes 0x34, 0x12 give h = 0x1234, from which the
    // GUI gets the fields 3, 18 and 1 below.
    unsigned h = u[0] | u[1] << 8;
    const char* payload = data + 2;
    int size = length - 2;
    short kind;
    // Bit 8 of type marks kind 2 without a scan. Otherwise an ISIframe result of 1 gives 2, -1
    // gives 1 and 0 gives 3.
    if (type & 8) {
        kind = 2;
    } else {
        int key = ISIframe(payload, size);
        kind = key == 1 ? 2 : key == -1 ? 1 : 3;
    }
    slots().sdData.Call(instance, const_cast<char*>(payload), size, static_cast<short>((h >> 4) & 15),
                        static_cast<short>((h >> 8) & 31), static_cast<short>((h >> 2) & 3), kind);
}

// Returns at the first sequence 0, 0, 0, 1 that is followed by a listed byte: 1 for the first
// group and 0 for the second. Null data or no match gives -1. Only positions below length - 100
// are scanned, so payloads of 100 bytes or fewer always give -1, and the reads up to i + 4 stay in
// range.
int ISIframe(const char* payload, int length) {
    if (!payload) return -1;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(payload);
    for (int i = 0; i < length - 100; ++i) {
        if (p[i] != 0 || p[i + 1] != 0 || p[i + 2] != 0 || p[i + 3] != 1) continue;
        switch (p[i + 4]) {
            case 0x06: case 0x67: case 0x68: case 0x65: case 0x27: case 0x28: case 0x25:
                return 1;
            case 0x61: case 0x41: case 0x21:
                return 0;
            default:
                break;
        }
    }
    return -1;
}

}  // extern "C"
