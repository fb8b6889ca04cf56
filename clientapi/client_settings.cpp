// The settings the dialogs read from the device caches (GetLanSysInfo), the
// wired network and WiFi changes, the WiFi scan request and the combined
// settings functions; and the encoding and LAN sending every camera command
// shares.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "Utils/cpacket.h"
#include "clientapi/client_commands.h"
#include "clientapi/clientapi_internal.h"
#include "clientapi/text_values.h"
#include "framework/asc.h"
#include "framework/init.h"
#include "framework/rsc.h"

namespace clientapi_detail {

// Unlike SendToMonitor and Encode in client_sd.cpp, this does not destroy the dictionary; the
// caller keeps it. A null dictionary or a failed encoding gives "".
std::string EncodeMessage(Dict* dict) {
    if (!dict) return std::string();
    std::vector<char> text(DictEncodedSize(dict));
    int n = text.empty() ? 0 : DictEncode(text.data(), text.size(), dict);
    return n > 0 ? std::string(text.data(), static_cast<size_t>(n)) : std::string();
}

int SendTextLan(int handle, u32 code, const std::string& text) {
    // A negative handle or an empty text sends nothing and returns -1. Handle 0 goes out at once
    // to every LAN device, without waiting for a link.
    if (text.empty() || handle < 0) return -1;
    if (handle == 0) return NetSendLan(0, code, text.data(), static_cast<u32>(text.size()));
    // The send and failure callbacks copy peer, code and text, so they stay usable after this
    // function returns.
    const u32 peer = static_cast<u32>(handle);
    // A device still linking gets the text once its link is up; a settings
    // request then ends with its own answer or its time-out.
    return LanSendLinked(
        peer, std::string(), [peer, code, text] { return NetSendLan(peer, code, text.data(), static_cast<u32>(text.size())); },
        [handle] { fprintf(stderr, "LAN device %d: no link, a command was not sent\n", handle); });
}

// Works like SendTextLan, but the deferred action dials the chain under sid, and a missing link
// reports that call as failed.
int DialLan(int handle, const char* sid, const std::string& chain) {
    if (handle <= 0 || !sid) return -1;
    std::string dialled(sid);
    return LanSendLinked(
        static_cast<u32>(handle), dialled, [dialled, chain] { return ExecDial(AS_CLIENT, dialled.c_str(), chain.c_str()); },
        [dialled] { ReportCallFailed(dialled.c_str()); });
}

// Takes ownership: dict is destroyed right after encoding, before the send. A null or unencodable
// dict gives "" and so -1.
int SendMessageLan(int handle, u32 code, Dict* dict) {
    std::string text = EncodeMessage(dict);
    DictDestroy(dict);
    return SendTextLan(handle, code, text);
}

}  // namespace clientapi_detail

using namespace clientapi_detail;

namespace {

// GetLanSysInfo clears and writes this many bytes of out, so the caller's buffer must hold 1024.
constexpr size_t kInfoBuffer = 1024;

// A parsed copy of a cached text; null when nothing is cached (a text that
// parses in neither form reads as empty).
struct Parsed {
    Dict* dict = nullptr;
    explicit Parsed(const std::string& text) {
        if (!text.empty()) dict = DictCreate(text.data(), text.size());
    }
    ~Parsed() { DictDestroy(dict); }
    // Copying is deleted so that one dictionary is never destroyed twice.
    Parsed(const Parsed&) = delete;
    Parsed& operator=(const Parsed&) = delete;
};

// A nested dictionary, held as a text (or as a dictionary) under `key`.
struct Nested {
    // owned is set only when the value is a text, and it is the only one destroyed; a dictionary
    // value is borrowed from outer. If the text fails to parse, dict stays null.
    Dict* owned = nullptr;
    Dict* dict = nullptr;
    Nested(Dict* outer, const char* key) {
        if (!outer) return;
        if (const char* text = DictGetStr(outer, key)) {
            owned = DictCreate(nullptr, 0);
            if (owned && DictAssign(owned, text, strlen(text))) dict = owned;
        } else {
            dict = DictGetDict(outer, key);
        }
    }
    ~Nested() { DictDestroy(owned); }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
};

// A value of the GUI's ;-texts: ";" and "=" escaped, absent as empty.
std::string Text(Dict* dict, const char* key) {
    const char* value = dict ? DictGetStr(dict, key) : nullptr;
    return value ? clientapi_text::Escaped(value) : std::string();
}

int Int(Dict* dict, const char* key) { return dict ? DictGetInt(dict, key) : 0; }

// "static" gives 2; any other protocol, or none, gives 1.
int BootFlag(Dict* dict) {
    const char* proto = dict ? DictGetStr(dict, "bootproto") : nullptr;
    return proto && strcmp(proto, "static") == 0 ? 2 : 1;
}

template <class... A>
std::string Format(size_t size, const char* format, A... args) {
    std::vector<char> buffer(size);
    snprintf(buffer.data(), size, format, args...);
    return buffer.data();
}

// flag is BootFlag's 1 or 2, and status is the cached "errorcod"; absent texts print as empty.
std::string DevIPInfo(Dict* p) {
    return Format(512, "ip=%s;mask=%s;wet=%s;dns=%s;mac=%s;flag=%d;ver=%d;status=%d;", Text(p, "Ip").c_str(),
                  Text(p, "netmask").c_str(), Text(p, "netwet").c_str(), Text(p, "dns0").c_str(),
                  Text(p, "MacIP").c_str(), BootFlag(p), Int(p, "ver"), Int(p, "errorcod"));
}

std::string SDInfo(Dict* p) {
    return Format(512, "move=%d;outmove=%d;auto=%d;loopwr=%d;splite=%d;size=%d;use=%d;leftsize=%d;audio=%d;stream=%d;",
                  Int(p, "MoveRec"), Int(p, "OutMoveRec"), Int(p, "AutoRec"), Int(p, "LoopWrite"),
                  Int(p, "Splite"), Int(p, "AllSize"), Int(p, "HaveUse"), Int(p, "LeftSize"),
                  Int(p, "sdAudioMux"), Int(p, "SDRecQC"));
}

// enc shows the "bitrate" that DoMonUpdateResolution caches, iropen shows "ioin", and speed shows
// "ControlPT".
std::string VideoParamInfo(Dict* d) {
    return Format(1024,
                  "stream=%d;sha=%d;bri=%d;sat=%d;con=%d;rate=%d;enc=%d;sens=%d;iropen=%d;frequency=%d;speed=%d;"
                  "hue=%d;exposure=%d;aualarm=%d;thalarm=%d;",
                  Int(d, "Reselution"), Int(d, "sharpness"), Int(d, "brightness"), Int(d, "saturation"),
                  Int(d, "contrast"), Int(d, "rate"), Int(d, "bitrate"), Int(d, "Sensitivity"), Int(d, "ioin"),
                  Int(d, "frequency"), Int(d, "ControlPT"), Int(d, "hue"), Int(d, "exposure"),
                  Int(d, "audioAlarm"), Int(d, "ThermalAlarm"));
}

// false: no "allAttribute", an empty text.
bool DevWifiInfo(Dict* p, std::string* out) {
    Nested wifi(p, "allAttribute");
    if (!wifi.dict) return false;
    int open = Int(wifi.dict, "isopen");
    // With isopen non-zero the address fields come from the WiFi dictionary, otherwise from the
    // outer presence. The MAC always comes from the presence.
    Dict* address = open != 0 ? wifi.dict : p;
    *out = Format(2024, "open=%d;ip=%s;mask=%s;wet=%s;dns=%s;mac=%s;flag=%d;sid=%s;satype=%s;keytype=%s;entype=%s;",
                  open, Text(address, "Ip").c_str(), Text(address, "netmask").c_str(),
                  Text(address, "netwet").c_str(), Text(address, "dns0").c_str(), Text(p, "MacIP").c_str(),
                  BootFlag(address), Text(wifi.dict, "wifisid").c_str(), Text(wifi.dict, "safetype").c_str(),
                  Text(wifi.dict, "keytype").c_str(), Text(wifi.dict, "encrytype").c_str());
    return true;
}

std::string AlarmRngInfo(Dict* d) {
    Nested areas(d, "alertInfo");
    int count = Int(areas.dict, "index");
    int points[6] = {0};
    // Points are read only for counts 1 to 3, because six slots hold three pairs; any other count
    // is printed as stored, with all points 0. Example: index 2 fills pointX0 to pointY1 and
    // leaves pointX2 and pointY2 at 0.
    if (count >= 1 && count <= 3) {
        for (int i = 0; i < count; ++i) {
            points[2 * i] = Int(areas.dict, ("pointX" + std::to_string(i)).c_str());
            points[2 * i + 1] = Int(areas.dict, ("pointY" + std::to_string(i)).c_str());
        }
    }
    return Format(1024, "count=%d;sens=%d;pointX0=%d;pointY0=%d;pointX1=%d;pointY1=%d;pointX2=%d;pointY2=%d;", count,
                  Int(d, "Sensitivity"), points[0], points[1], points[2], points[3], points[4], points[5]);
}

// A text item copied as it is; absent items leave the key out.
void Copy(Dict* to, const char* key, Dict* from, const char* item) { DictSetStr(to, key, DictGetStr(from, item)); }

// An item of a settings text as an integer; absent items leave the key out.
void CopyInt(Dict* to, const char* key, Dict* from, const char* item) {
    // A value is taken only when the item exists as text, so items absent from the settings text
    // are also absent from the message.
    if (DictGetStr(from, item)) DictSetInt(to, key, DictGetInt(from, item));
}

// entype must not be null; SetLanWifi checks it first. "NONE" gives "none", any name containing
// "AES" gives "AES", and other names pass through unchanged.
const char* Encryption(const char* entype) {
    if (strcmp(entype, "NONE") == 0) return "none";
    if (strstr(entype, "AES")) return "AES";
    return entype;
}

// The exact names are tested before the "WPA" search, or "WPAPSK" would map to "wpa2". Null and
// unknown names give "none".
const char* Security(const char* stype) {
    if (!stype) return "none";
    if (strcmp(stype, "WPA2PSK") == 0) return "wpa2";
    if (strcmp(stype, "WPAPSK") == 0) return "wpa";
    if (strcmp(stype, "WEP") == 0) return "wep";
    if (strstr(stype, "WPA")) return "wpa2";
    return "none";
}

// The combined settings message of `code`; null when none is sent.
Dict* Combined(int code, const char* text) {
    // Code 107 needs no text. Code 108 turns the GUI's SD settings text into MainCmd 227. Any
    // other code, or 108 without text, gives null, and then nothing is sent.
    if (code == 107) {
        Dict* dict = DictCreate(nullptr, 0);
        DictSetInt(dict, "MainCmd", 801);
        DictSetInt(dict, "SubCmd", 804);
        return dict;
    }
    if (code != 108 || !text) return nullptr;
    Dict* settings = DictCreate(text, strlen(text));
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 227);
    CopyInt(dict, "MoveRec", settings, "move");
    CopyInt(dict, "OutMoveRec", settings, "outmove");
    CopyInt(dict, "AutoRec", settings, "auto");
    CopyInt(dict, "LoopWrite", settings, "loopwr");
    CopyInt(dict, "Splite", settings, "splite");
    CopyInt(dict, "sdAudioMux", settings, "audio");
    DictDestroy(settings);
    return dict;
}

}  // namespace

extern "C" {

int GetLanSysInfo(char* out, int kind, const char* devid) {
    if (!out) return -1;
    // The whole 1024-byte buffer is cleared first, so a failure leaves out as an empty string. The
    // final copy keeps at most 1023 bytes followed by a NUL.
    memset(out, 0, kInfoBuffer);
    std::string id = devid ? devid : "";
    std::string text;
    switch (kind) {
        case LanInfoKind::DevIP:
        case LanInfoKind::SDInfo:
        case LanInfoKind::DevWifi: {
            // Network, SD and WiFi texts read the cached presence; a null devid or nothing cached
            // returns -1.
            Parsed presence(devid ? CachedPresence(id) : std::string());
            if (!presence.dict) return -1;
            // A presence without "allAttribute" returns 0 and leaves out empty.
            if (kind == LanInfoKind::DevIP)
                text = DevIPInfo(presence.dict);
            else if (kind == LanInfoKind::SDInfo)
                text = SDInfo(presence.dict);
            else if (!DevWifiInfo(presence.dict, &text))
                return 0;
            break;
        }
        case LanInfoKind::VideoParam:
        case LanInfoKind::AlarmRng: {
            // Video and alarm-area texts read the cached description instead.
            Parsed desc(devid ? CachedDescription(id) : std::string());
            if (!desc.dict) return -1;
            text = kind == LanInfoKind::VideoParam ? VideoParamInfo(desc.dict) : AlarmRngInfo(desc.dict);
            break;
        }
        case LanInfoKind::AlertSens:
        case LanInfoKind::DevType: {
            // These two kinds need no cache: with nothing cached, Int yields 0, giving "sens=0;"
            // or "devtype=0;" and a return of 0.
            Parsed desc(devid ? CachedDescription(id) : std::string());
            text = kind == LanInfoKind::AlertSens ? Format(512, "sens=%d;", Int(desc.dict, "alertSens"))
                                                  : Format(512, "devtype=%d;", Int(desc.dict, "TreeType"));
            break;
        }
        default:
            return -1;
    }
    memcpy(out, text.data(), text.size() < kInfoBuffer ? text.size() : kInfoBuffer - 1);
    return 0;
}

// To every LAN device: the camera is named by "MacIP", and one whose address
// does not fit this network can be reached no other way.
int SetLanDevIP(int mode, int, const char* text) {
    if (!text) return -1;
    Dict* settings = DictCreate(text, strlen(text));
    Dict* dict = DictCreate(nullptr, 0);
    // Mode 1 switches to DHCP and sends only the MAC and the new MAC. Any other mode sets a static
    // address, with the one "dns" item filling both "dns0" and "dns1".
    if (mode == 1) {
        Copy(dict, "MacIP", settings, "mac");
        DictSetStr(dict, "bootproto", "dhcp");
        Copy(dict, "NewMac", settings, "newmac");
    } else {
        DictSetStr(dict, "bootproto", "static");
        Copy(dict, "Ip", settings, "ip");
        Copy(dict, "netwet", settings, "netwet");
        Copy(dict, "netmask", settings, "netmask");
        Copy(dict, "dns0", settings, "dns");
        Copy(dict, "dns1", settings, "dns");
        Copy(dict, "MacIP", settings, "mac");
        Copy(dict, "NewMac", settings, "newmac");
    }
    // MainCmd is a text here, unlike the numeric commands.
    DictSetStr(dict, "MainCmd", "NetConfig");
    DictDestroy(settings);
    return SendMessageLan(0, AS_RSC, dict);
}

// Sent to every LAN device with MainCmd 703, the camera being named by "MacIP".
int DoLanGetWifiSid(int, const char* mac, int lParam) {
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 703);
    DictSetStr(dict, "MacIP", mac);
    DictSetInt(dict, "lParam", lParam);
    return SendMessageLan(0, AS_RSC, dict);
}

// Only to the camera's own handle: the WiFi key must not reach every device
// on the LAN.
int SetLanWifi(int mode, int isopen, int handle, const char* text) {
    if (!text || handle <= 0) return -1;
    Dict* settings = DictCreate(text, strlen(text));
    Dict* dict = DictCreate(nullptr, 0);
    DictSetStr(dict, "MainCmd", "700");
    DictSetInt(dict, "isopen", isopen);
    Copy(dict, "MacIP", settings, "mac");
    // With isopen other than 1, only "isopen" and "MacIP" are sent. A missing "sid" refuses the
    // request, freeing both dictionaries before returning -1.
    if (isopen == 1) {
        if (const char* entype = DictGetStr(settings, "entype")) DictSetStr(dict, "encrytype", Encryption(entype));
        const char* sid = DictGetStr(settings, "sid");
        if (!sid) {
            DictDestroy(dict);
            DictDestroy(settings);
            return -1;
        }
        DictSetStr(dict, "wifisid", sid);
        DictSetStr(dict, "safetype", Security(DictGetStr(settings, "stype")));
        Copy(dict, "safeoption", settings, "option");
        Copy(dict, "keytype", settings, "keytype");
        Copy(dict, "wifipassword", settings, "pswd");
        if (mode == 1) {
            DictSetStr(dict, "bootproto", "dhcp");
        } else {
            DictSetStr(dict, "bootproto", "static");
            // A static setup falls back to DHCP unless all four items ip, netmask, netwet and dns
            // are present.
            bool fixed = true;
            for (const char* item : {"ip", "netmask", "netwet", "dns"}) fixed = fixed && DictGetStr(settings, item);
            if (fixed) {
                Copy(dict, "Ip", settings, "ip");
                Copy(dict, "netmask", settings, "netmask");
                Copy(dict, "netwet", settings, "netwet");
                Copy(dict, "dns0", settings, "dns");
                Copy(dict, "dns1", settings, "dns");
            } else {
                DictSetStr(dict, "bootproto", "dhcp");
            }
        }
    }
    DictDestroy(settings);
    return SendMessageLan(handle, AS_RSC, dict);
}

// A handle of 0 would send the settings to every device on the LAN.
int SetLanSysInfo(int handle, int code, const char* text, int) {
    if (handle <= 0) return -1;
    Dict* dict = Combined(code, text);
    if (!dict) return -1;
    // The combined settings go over AS_CLIENT to the camera's own handle.
    return SendMessageLan(handle, AS_CLIENT, dict);
}

int SetWanSysInfo(int code, const char* id, const char* text, int) {
    Dict* dict = Combined(code, text);
    if (!dict) return -1;
    // "id" names the device and "To" the login.
    DictSetStr(dict, "id", id);
    DictSetStr(dict, "To", LoginId().c_str());
    return SendToMonitor(dict);
}

// Always returns -1 and sends nothing.
int GetWanSysDevInfo(void) { return -1; }

}  // extern "C"
