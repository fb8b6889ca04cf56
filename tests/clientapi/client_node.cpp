// The real client API driven by lines on standard input, for tests between
// processes. Every callback is printed as one line (flushed):
//   READY
//   LANDEV <devid> <video> <handle> <count> <status> <audio>
//   WAN <code> <text> <length>
//   WIFI <list> <count>            the list is "(null)" on the closing call
//   ALARM <code> <devid> <a> <b>
//   RESULT <command> <result>      what a command's call returned
//   VIDEO <callid> <instance> <length>  a video frame
//   CALL wan <callid> <result>     a WAN invite's call id and result
//   PRESENCE <devid> <status>      a device's presence as it arrived (seen
//                                  beside the client's own handler)
// Standard input:
//   refresh                        the client's presence
//   login <user> <password> <host>
//   logout
//   wifi-scan <mac> [handle]       a WiFi scan request to one LAN device, or
//                                  to every one (handle 0, the default)
//   wan-register                   registration with the monitor service
//   wan-list                       the account's device list
//   wan-invite <devid> <video type> <channel>   live video over the WAN:
//                                  prints CALL wan <callid> <result>
//   wan-close                      ends the last WAN call
//   quit                           (end of input does the same)
// With --save DIR each call's video payloads are kept in DIR/<callid>.video.
#include <ctype.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <iostream>
#include <mutex>
#include <sstream>
#include <string>

#include "Utils/cpacket.h"
#include "clientapi/clientapi_internal.h"
#include "framework/asc.h"
#include "framework/init.h"
#include "support/say.h"

namespace {

const char* S(const char* text) { return text ? text : "(null)"; }

void Lan(void*, const char* devid, const char* video, int handle, int count, int status, const char* audio) {
    Say("LANDEV %s %s %d %d %d %s", S(devid), S(video), handle, count, status, S(audio));
}
void Wan(void*, int code, char* text, int length) { Say("WAN %d %s %d", code, S(text), length); }
void Wifi(void*, const char* list, int count) { Say("WIFI %s %d", S(list), count); }
void Alarm(void*, int code, const char* devid, int a, int b) { Say("ALARM %d %s %d %d", code, S(devid), a, b); }

std::string g_save;  // --save DIR; empty keeps nothing
std::mutex g_save_mutex;

// A call's video frames, appended to DIR/<callid>.video (what is not
// [A-Za-z0-9_.-] in the name becomes "_").
void Video(void*, const char* callid, unsigned instance, char* payload, int length, short, short, short, short,
           short) {
    Say("VIDEO %s %u %d", S(callid), instance, length);
    if (g_save.empty() || length <= 0) return;
    std::string name = (std::string(S(callid)) + ".video").substr(0, 64);
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.' && c != '-') c = '_';
    std::lock_guard<std::mutex> lock(g_save_mutex);
    if (FILE* f = fopen((g_save + "/" + name).c_str(), "ab")) {
        fwrite(payload, 1, static_cast<size_t>(length), f);
        fclose(f);
    }
}

constexpr int kPresenceWatch = 901;

int Presence(u32, u32 code, char* data, u32 length) {
    if (code != 0 || !data || length == 0) return 0;
    Dict* dict = DictCreate(data, strnlen(data, length));
    const char* main = DictGetStr(dict, "MainCmd");
    if (main && strcmp(main, "LocalData") == 0 && DictGetStr(dict, "devid"))
        Say("PRESENCE %s %d", DictGetStr(dict, "devid"), DictGetInt(dict, "status"));
    DictDestroy(dict);
    return 0;
}

// The scan request as the settings feature will send it.
int WifiScan(const std::string& mac, u32 handle) {
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 703);
    DictSetStr(dict, "MacIP", mac.c_str());
    DictSetInt(dict, "lParam", 0);
    char text[256];
    int n = DictEncode(text, sizeof text, dict);
    DictDestroy(dict);
    return n > 0 ? NetSendLan(handle, AS_RSC, text, static_cast<u32>(n)) : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && strcmp(argv[1], "--save") == 0) g_save = argv[2];
    vy_InitVideo(nullptr, Video);
    vy_InitLAN(nullptr, Lan);
    vy_InitWAN(nullptr, Wan);
    InitGetWifiSid(nullptr, Wifi);
    InitAlarmInfo(nullptr, Alarm);
    // An any-code handler sees every message; a code of its own keeps it
    // apart from the client's handler of 337.
    SysRegistASLan_0(kPresenceWatch, nullptr, Presence);
    Say("READY");
    std::string line, wanDevice, wanCall;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "quit") break;
        if (command == "refresh") {
            Say("RESULT refresh %d", vy_LanRefresh());
        } else if (command == "login") {
            std::string user, password, host;
            words >> user >> password >> host;
            Say("RESULT login %d", vy_StartLogin(user.c_str(), password.c_str(), host.c_str()));
        } else if (command == "logout") {
            Say("RESULT logout %d", vy_QuitCamt());
        } else if (command == "wifi-scan") {
            std::string mac;
            u32 handle = 0;
            words >> mac >> handle;
            Say("RESULT wifi-scan %d", WifiScan(mac, handle));
        } else if (command == "wan-register") {
            Say("RESULT wan-register %d", vy_RegionMonServer());
        } else if (command == "wan-list") {
            Say("RESULT wan-list %d", vy_GetItem(0));
        } else if (command == "wan-invite") {
            std::string type;
            int channel = 0;
            words >> wanDevice >> type >> channel;
            char callid[40] = {0};
            int result = vy_DoInvite(callid, wanDevice.c_str(), type.c_str(), channel);
            wanCall = callid;
            Say("CALL wan %s %d", callid, result);
        } else if (command == "wan-close") {
            Say("RESULT wan-close %d", vy_DoMonCloseDialog(wanDevice.c_str(), wanCall.c_str()));
        }
    }
    vy_UnInitLAN();
    Say("BYE");
    return 0;
}
