// LAN discovery: the client's presence, the LAN handler of code 337 (device
// presence, WiFi scan answers, event notices), the codec tables and the
// per-device caches.
#include <stdio.h>
#include <string.h>
#include <time.h>

#include <map>
#include <mutex>
#include <string>

#include "Utils/cpacket.h"
#include "clientapi/client_commands.h"
#include "clientapi/codec_names.h"
#include "clientapi/clientapi_internal.h"
#include "clientapi/slots.h"
#include "clientapi/text_values.h"
#include "framework/init.h"

using namespace clientapi_detail;

namespace {

// g_framePacket: last presence text; g_videoParam: last description text.
std::mutex g_cache_mutex;
// Stores happen only between CreateCaches and DestroyCaches; reads still run, and find nothing
// once the maps are cleared.
bool g_caches = false;
std::map<std::string, std::string> g_framePacket, g_videoParam;

// Networks beyond this count in one scan answer are not reported.
constexpr int kMaxWifiNetworks = 64;

// The checks run in order, so a type holding a '2' is WPA2PSK even if it also says wpa. Null gives
// "none", and an unmatched type gives "NONE".
const char* SecurityType(const char* safe) {
    if (!safe) return "none";
    if (strchr(safe, '2')) return "WPA2PSK";
    if (strstr(safe, "wep") || strstr(safe, "WEP")) return "WEP";
    if (strstr(safe, "wpa") || strstr(safe, "WPA")) return "WPAPSK";
    return "NONE";
}

// Marks the end of a scan answer with an empty list; when the wifi slot's call returns false, the
// list goes to the LAN slot instead.
void WifiDone() {
    if (!slots().wifi.Call(static_cast<const char*>(nullptr), 0))
        slots().lan.Call(kLanDevWifiList, static_cast<const char*>(nullptr), 0, 0, 0, static_cast<const char*>(nullptr));
}

// Each network becomes "sid=...;enc=...;stype=...:" with sid and enc escaped. Networks with no
// name are skipped, yet the count passed on is the capped Count. An answer with no networks still
// sends the end mark.
void OnLocalWifi(Dict* dict) {
    const char* netwet = DictGetStr(dict, "netwet");
    Dict* list = netwet ? DictCreate(netwet, strlen(netwet)) : nullptr;
    int count = list ? DictGetInt(list, "Count") : 0;
    if (count >= 1) {
        if (count > kMaxWifiNetworks) count = kMaxWifiNetworks;
        std::string text;
        char key[32];
        for (int i = 0; i < count; ++i) {
            snprintf(key, sizeof key, "ValueN%d", i);
            const char* sid = DictGetStr(list, key);
            if (!sid || !*sid) continue;
            snprintf(key, sizeof key, "WifiDataEnc%d", i);
            const char* enc = DictGetStr(list, key);
            snprintf(key, sizeof key, "WifiSafeType%d", i);
            const char* safe = DictGetStr(list, key);
            text += "sid=" + clientapi_text::Escaped(sid, true) +
                    ";enc=" + clientapi_text::Escaped(enc ? enc : "", true) +
                    ";stype=" + SecurityType(safe) + ":";
        }
        if (!slots().wifi.Call(text.c_str(), count))
            slots().lan.Call(kLanDevWifiList, text.c_str(), 0, 0, 0, static_cast<const char*>(nullptr));
    }
    DictDestroy(list);
    WifiDone();
}

// The cache key is the devid when it has at least two characters, else the sender's Ip. Status 0
// and 10 update the cache but are not reported to the GUI.
void OnPresence(Dict* dict, const char* text, u32 peer, const std::string& userType, int status) {
    const char* devid = DictGetStr(dict, "devid");
    const char* key = devid && strlen(devid) >= 2 ? devid : DictGetStr(dict, "Ip");
    int count = DictGetInt(dict, "Count");
    clientapi_codecs::Names codecs = clientapi_codecs::Lan(userType.c_str());
    if (key) {
        std::lock_guard<std::mutex> lock(g_cache_mutex);
        if (g_caches) g_framePacket[key] = text;
    }
    if (status != 0 && status != 10)
        slots().lan.Call(key, codecs.video, static_cast<int>(peer), count, status, codecs.audio);
}

}  // namespace

namespace clientapi_detail {

// The secrets a received text may carry never reach a trace.
std::string MaskedText(const char* text, size_t length) {
    // Works on a parsed copy, so the caller's text is not changed; returns "" when the text does
    // not parse or the copy cannot be encoded.
    static const char* const secrets[] = {"Psw", "pwd", "pswd", "ftppswd", "wifipassword", "OldPsw", "newpasswd",
                                          "admindid"};
    Dict* copy = DictCreate(text, length);
    if (!copy) return "";
    for (const char* key : secrets)
        if (DictFindKey(copy, key)) DictSetStr(copy, key, "***");
    char* encoded = nullptr;
    int n = DictEncodeAlloc(&encoded, copy);
    DictDestroy(copy);
    std::string out = n > 0 ? std::string(encoded, static_cast<size_t>(n)) : std::string();
    DictEncodeFree(encoded);
    return out;
}

void ReportCallFailed(const char* sid) {
    slots().video.Call(sid, 0u, static_cast<char*>(nullptr), static_cast<int>(ClientCode::CallFailed), short{0},
                       short{0}, short{0}, short{0}, short{0});
}

void CreateCaches() {
    std::lock_guard<std::mutex> lock(g_cache_mutex);
    g_caches = true;
}

void DestroyCaches() {
    std::lock_guard<std::mutex> lock(g_cache_mutex);
    g_caches = false;
    g_framePacket.clear();
    g_videoParam.clear();
}

std::string CachedPresence(const std::string& devid) {
    std::lock_guard<std::mutex> lock(g_cache_mutex);
    auto it = g_framePacket.find(devid);
    return it == g_framePacket.end() ? std::string() : it->second;
}

void StoreDescription(const std::string& devid, const std::string& text) {
    std::lock_guard<std::mutex> lock(g_cache_mutex);
    if (g_caches) g_videoParam[devid] = text;
}

std::string CachedDescription(const std::string& devid) {
    std::lock_guard<std::mutex> lock(g_cache_mutex);
    auto it = g_videoParam.find(devid);
    return it == g_videoParam.end() ? std::string() : it->second;
}

namespace {
// The change runs on a copy under the cache lock and is written back only when it returns true.
// The result is true whenever the device has an entry, even if the change declined.
bool ChangeCached(std::map<std::string, std::string>& cache, const std::string& devid,
                  const std::function<bool(std::string&)>& change) {
    std::lock_guard<std::mutex> lock(g_cache_mutex);
    auto it = cache.find(devid);
    if (it == cache.end()) return false;
    std::string text = it->second;
    if (change(text)) it->second = std::move(text);
    return true;
}
}  // namespace

bool ChangeDescription(const std::string& devid, const std::function<bool(std::string&)>& change) {
    return ChangeCached(g_videoParam, devid, change);
}

bool ChangePresence(const std::string& devid, const std::function<bool(std::string&)>& change) {
    return ChangeCached(g_framePacket, devid, change);
}

}  // namespace clientapi_detail

extern "C" {

// Broadcasts this client's presence, with the local UTC offset in seconds as TIME and the current
// time as endTime. Nothing is sent when encoding into the 512-byte buffer fails.
int vy_LanRefresh(void) {
    time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "TIME", static_cast<int>(local.tm_gmtoff));
    DictSetInt(dict, "endTime", static_cast<int>(now));
    DictSetStr(dict, "MainCmd", "LocalData");
    DictSetStr(dict, "userType", "vyclient");
    DictSetInt(dict, "status", 1);
    char text[512];
    int n = DictEncode(text, sizeof text, dict);
    DictDestroy(dict);
    if (n > 0) LanPresent(text, static_cast<u32>(n));
    return 0;
}

// The text stops at the first NUL within length, and a message with no peer takes its VYID field.
// Messages typed vyclient (such as this client's own presence from vy_LanRefresh) or vymrs are
// ignored, as are messages with no MainCmd. A missing userType defaults to H264. MainCmd is tried
// as a name first, then as the number 17, 124 or 237.
int OnLocalreceiveDataBuf(u32 peer, u32 length, char* data) {
    if (!data || length < 2) return 0;
    std::string text(data, strnlen(data, length));
    Dict* dict = DictCreate(text.c_str(), text.size());
    if (!dict) return 0;
    if (peer == 0) peer = static_cast<u32>(DictGetInt(dict, "VYID"));
    const char* main = DictGetStr(dict, "MainCmd");
    int mainNumber = DictGetInt(dict, "MainCmd");
    std::string userType = DictGetStrEx(dict, "userType", "H264");
    int status = DictGetInt(dict, "status");
    // Event messages are traced with their secrets masked.
    if (DictFindKey(dict, "event"))
        fprintf(stderr, "...lan data vyid=%d,,len=%d..reBuf=%s..\n", static_cast<int>(peer), static_cast<int>(length),
                MaskedText(text.c_str(), text.size()).c_str());
    if (!main || userType == "vyclient" || userType == "vymrs") {
        DictDestroy(dict);
        return 0;
    }
    if (strcmp(main, "LocalData") == 0) {
        OnPresence(dict, text.c_str(), peer, userType, status);
    } else if (strcmp(main, "LocalWifi") == 0) {
        OnLocalWifi(dict);
    } else if (strcmp(main, "RUN_FAIL") == 0) {
        // Raised here (peer 0) for a call this client dialled: told now, not
        // when the GUI gives up waiting.
        const char* sid = DictGetStr(dict, "sidN");
        if (peer == 0 && sid) ReportCallFailed(sid);
    } else if (mainNumber == 17) {
        OnReLocalDevInfo(dict, text.c_str(), peer);
    } else if (mainNumber == 124) {
        OnReLocalMonSDReadData(dict, text.c_str(), peer);
    } else if (mainNumber == 237) {
        OnReGetLanInfo(dict);
    }
    DictDestroy(dict);
    return 0;
}

// An eventInbandDesc notice replaces the cached description under its id, and an alarm notice goes
// to the alarm slot. A notice missing event or id is dropped.
void OnReLocalDevInfo(Dict* dict, const char* text, u32) {
    const char* event = DictGetStr(dict, "event");
    const char* id = DictGetStr(dict, "id");
    if (!event || !id) return;
    if (strcmp(event, "eventInbandDesc") == 0) {
        std::lock_guard<std::mutex> lock(g_cache_mutex);
        if (g_caches) g_videoParam[id] = text;
    } else if (strcmp(event, "alarm") == 0) {
        slots().alarm.Call(static_cast<int>(ClientCode::Alarm), static_cast<const char*>(id), 0, 0);
    }
}

// These are answers to a settings request: SubCmd 235 is FTP and 207 is alarm e-mail, both
// delivered in LAN mode 0.
void OnReGetLanInfo(Dict* dict) {
    int sub = DictGetInt(dict, "SubCmd");
    if (sub == 235)
        OnFtpInfo(dict, 0);
    else if (sub == 207)
        OnAlarmEmailInfo(dict, 0);
}

// The caller's buffers must hold the codec names; audio is left untouched when the type has no
// audio name.
void GetDevType(char* video, char* audio, int type) {
    if (!video || !audio) return;
    clientapi_codecs::Names names = clientapi_codecs::Wan(type);
    strcpy(video, names.video);
    if (names.audio) strcpy(audio, names.audio);
}

}  // extern "C"
