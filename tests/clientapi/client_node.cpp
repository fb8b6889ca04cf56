// The real client API driven by lines on standard input, for tests between
// processes. Every callback is printed as one line (flushed):
//   READY
//   LANDEV <devid> <video> <handle> <count> <status> <audio>
//   WAN <code> <text> <length>
//   WIFI <list> <count>            the list is "(null)" on the closing call
//   ALARM <code> <devid> <a> <b>
//   RESULT <command> <result>      what a command's call returned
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
//   quit                           (end of input does the same)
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

int main() {
    vy_InitLAN(nullptr, Lan);
    vy_InitWAN(nullptr, Wan);
    InitGetWifiSid(nullptr, Wifi);
    InitAlarmInfo(nullptr, Alarm);
    // An any-code handler sees every message; a code of its own keeps it
    // apart from the client's handler of 337.
    SysRegistASLan_0(kPresenceWatch, nullptr, Presence);
    Say("READY");
    std::string line;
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
        }
    }
    vy_UnInitLAN();
    Say("BYE");
    return 0;
}
