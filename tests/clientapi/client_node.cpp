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
//   MSG <peer> <code> <text>       any other LAN service message
//   OPEN <class> <instance>        a driver of the client opened
//   CLOSE <class> <instance>       and closed
//   HAS <sid> <0|1>                whether a tree holds the session, after
//                                  the jobs queued before
//   CALL <kind> <callid> <result>  an invite's call id and result (kind
//                                  "wan" for WAN video)
//   VIDEO <callid> <instance> <length> <resolution> <codec> <bits> <type> <fragment>
//   AUDIO <instance> <length>
//   TALKED <callid> <bytes>        the talk file was handed over whole
// Standard input:
//   refresh                        the client's presence
//   login <user> <password> <host>
//   logout
//   wifi-scan <mac> [handle]       a WiFi scan request to one LAN device, or
//                                  to every one (handle 0, the default)
//   wan-register                   registration with the monitor service
//   wan-list                       the account's device list
//   wan-invite <devid> <video type> <channel>   live video over the WAN
//   wan-close                      ends the last WAN call
//   lan-invite <handle> <video type> <channel>
//   lan-listen <handle>
//   lan-talk <handle> <file>       feeds the file in 80-byte chunks through
//                                  vy_AudioData at the audio's pace
//   lan-close <callid>
//   has <sid>
//   call <function> <args...>     a camera command by name ("null" for a null
//                                  text): RESULT call <function> <result>
//   info <kind> <devid>            INFO <kind> <result> <GetLanSysInfo's text>
//   acct <function> <args...>      an account, e-mail/FTP or command-code
//                                  request by name: RESULT acct <function> <result>
// Settings texts and answers are printed with their passwords as
// "md5:<hex of the value>".
//   sd-list <handle> [page]        one page of 10 SD-card files; the later
//                                  sd commands go to this handle
//   sd-get <file> <id>             downloads the file with <id> as its lParam
//   sd-close <id>                  vy_DoLanClose of that download
//   sd-del <file>                  / sd-format (MainCmd 121, sent as is)
//     with the lines SDFILE <code> <entry> <remaining>, CALL sd <callid>
//     <result>, SDFRAME <id> <length> <resolution> <codec> <bits> <kind>
//     and SDEND <id>
// With --save DIR the payloads are kept: each call's video (fragments
// joined) in DIR/<callid>.video (the call id as FileName writes it: "." as
// "_2e", "_" as "_5f"), camera audio in DIR/audio-<instance>, SD frames in
// DIR/sd-<id>.
//   quit                           (end of input does the same)
#include <ctype.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Utils/cpacket.h"
#include "callback_lines.h"
#include "clientapi/clientapi_internal.h"
#include "framework/asc.h"
#include "framework/cdef.h"
#include "framework/device.h"
#include "framework/init.h"
#include "support/say.h"

using callback_lines::SecretsHidden;

namespace {

const char* S(const char* text) { return text ? text : "(null)"; }

constexpr int kPresenceWatch = 901;

int Presence(u32 peer, u32 code, char* data, u32 length) {
    if (!data || length == 0) return 0;
    Dict* dict = DictCreate(data, strnlen(data, length));
    const char* main = DictGetStr(dict, "MainCmd");
    if (main && strcmp(main, "LocalData") == 0) {
        if (code == 0 && DictGetStr(dict, "devid"))
            Say("PRESENCE %s %d", DictGetStr(dict, "devid"), DictGetInt(dict, "status"));
    } else {
        Say("MSG %u %u %s", peer, code, SecretsHidden(Line(data, length).c_str()).c_str());
    }
    DictDestroy(dict);
    return 0;
}

// ---- calls: payloads kept per call, driver opens reported ----

std::string g_save;  // --save DIR; empty keeps nothing

// A name as a file name that no other name shares and that holds neither
// "/" nor "..": [A-Za-z0-9-] stay, every other byte becomes "_" and two hex
// digits. Call ids hold "." and "_", so "_" and "." are written out too.
std::string FileName(const std::string& name) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : name.substr(0, 64)) {
        if (isalnum(c) || c == '-') {
            out += static_cast<char>(c);
        } else {
            out += '_';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out.empty() ? "_" : out;
}

struct FileCloser {
    void operator()(FILE* f) const { fclose(f); }
};

// Appends payloads to one file per name and suffix, flushed so a reader
// sees them.
class PayloadFiles {
public:
    void Append(const std::string& name, const char* suffix, const char* data, int length) {
        if (g_save.empty() || length <= 0) return;
        const std::string path = g_save + "/" + FileName(name) + suffix;
        std::lock_guard<std::mutex> lock(mutex_);
        auto& file = files_[path];
        if (!file) file.reset(fopen(path.c_str(), "ab"));
        if (!file) return;
        fwrite(data, 1, static_cast<size_t>(length), file.get());
        fflush(file.get());
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::unique_ptr<FILE, FileCloser>> files_;
};
PayloadFiles g_payloads;

void Video(void*, const char* callid, unsigned instance, char* payload, int length, short resolution, short codec,
           short bits, short type, short fragment) {
    Say("VIDEO %s %u %d %d %d %d %d %d", S(callid), instance, length, resolution, codec, bits, type, fragment);
    g_payloads.Append(S(callid), ".video", payload, length);
}

void Audio(void*, unsigned instance, char* data, int length) {
    Say("AUDIO %u %d", instance, length);
    g_payloads.Append("audio-" + std::to_string(instance), "", data, length);
}

// The client's driver classes, each Open and Close reported.
struct DriverWatch {
    const char* name;
    int (*open)(const char*, const char*, int*);
    int (*close)(int);
};
DriverWatch g_watch[3] = {{"VYPCPresent.VYPCPresent", nullptr, nullptr},
                          {"VYPCAudioPlay.VYPCAudioPlay", nullptr, nullptr},
                          {"VYPCAudioSayPlay.VYPCAudioSayPlay", nullptr, nullptr}};
template <int I>
int WatchedOpen(const char* name, const char* args, int* threading) {
    int instance = g_watch[I].open(name, args, threading);
    Say("OPEN %s %d", g_watch[I].name, instance);
    return instance;
}
template <int I>
int WatchedClose(int instance) {
    int r = g_watch[I].close(instance);
    Say("CLOSE %s %d", g_watch[I].name, instance);
    return r;
}
void WatchDrivers() {
    int (*opens[3])(const char*, const char*, int*) = {WatchedOpen<0>, WatchedOpen<1>, WatchedOpen<2>};
    int (*closes[3])(int) = {WatchedClose<0>, WatchedClose<1>, WatchedClose<2>};
    for (int i = 0; i < 3; ++i) {
        DevClass* cls = cdef_find_by_fullname(g_watch[i].name);
        if (!cls || !cls->Open || !cls->Close) continue;
        g_watch[i].open = cls->Open;
        g_watch[i].close = cls->Close;
        cls->Open = opens[i];
        cls->Close = closes[i];
    }
}

void HasJob(void*, char* sid, u32 size) {
    if (!sid || !memchr(sid, '\0', size)) return;
    MTreeRoot* root = forest_ref_tree_by_sid(sid);
    Say("HAS %s %d", sid, root ? 1 : 0);
    __unref_tree(root);
}

constexpr int kTalkChunk = 80;
constexpr auto kTalkPace = std::chrono::milliseconds(40);  // 80 bytes at 16 kbit/s
std::vector<std::thread> g_talkers;
std::atomic<bool> g_stop{false};

// Feeds the file chunk by chunk; a chunk the ring refuses is offered again.
void Talk(std::string callid, std::string path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream whole;
    whole << in.rdbuf();  // in bulk: a character at a time is slow under the sanitizers
    const std::string file = whole.str();
    auto due = std::chrono::steady_clock::now();
    size_t at = 0;
    while (at + kTalkChunk <= file.size() && !g_stop.load()) {
        std::this_thread::sleep_until(due);
        if (vy_AudioData(file.data() + at, kTalkChunk) == kTalkChunk) {
            at += kTalkChunk;
            due += kTalkPace;
        } else {
            due = std::chrono::steady_clock::now() + std::chrono::milliseconds(5);
        }
    }
    Say("TALKED %s %zu", callid.c_str(), at);
}

// Runs one call command; false when the command is not one of them.
bool CallCommand(const std::string& command, std::istringstream& words) {
    char callid[40] = {0};
    if (command == "lan-invite") {
        int handle = 0, channel = 0;
        std::string type;
        words >> handle >> type >> channel;
        int r = vy_DoLanInvite(callid, handle, type.c_str(), channel);
        Say("CALL video %s %d", callid, r);
    } else if (command == "lan-listen") {
        int handle = 0;
        words >> handle;
        int r = vy_DoLanAudioInvite(callid, handle);
        Say("CALL listen %s %d", callid, r);
    } else if (command == "lan-talk") {
        int handle = 0;
        std::string path;
        words >> handle >> path;
        int r = vy_DoLanAudioSayInvite(callid, handle);
        Say("CALL talk %s %d", callid, r);
        if (r >= 0) g_talkers.emplace_back(Talk, std::string(callid), path);
    } else if (command == "lan-close") {
        std::string id;
        words >> id;
        Say("RESULT lan-close %d", vy_DoLanClose(id.c_str()));
    } else if (command == "has") {
        std::string sid;
        words >> sid;
        cmdq_push("has", HasJob, nullptr, sid.c_str(), static_cast<u32>(sid.size() + 1));
    } else {
        return false;
    }
    return true;
}

// ---- SD card ----

int g_sd_handle = 0;
std::mutex g_sd_mutex;
std::map<std::string, std::string> g_sd_calls;  // download id to call id

void SdData(void*, unsigned id, char* data, int length, short resolution, short codec, short bits, short kind) {
    if ((length == ClientCode::SdEnd || length == ClientCode::SdCut) && !data) {
        Say("%s %u", length == ClientCode::SdEnd ? "SDEND" : "SDCUT", id);
        return;
    }
    Say("SDFRAME %u %d %d %d %d %d", id, length, resolution, codec, bits, kind);
    g_payloads.Append("sd-" + std::to_string(id), "", data, length);
}

int SdFormat(int handle) {
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", 121);
    char text[64];
    int n = DictEncode(text, sizeof text, dict);
    DictDestroy(dict);
    return n > 0 ? NetSendLan(static_cast<u32>(handle), AS_CLIENT, text, static_cast<u32>(n)) : -1;
}

// Runs one SD command; false when the command is not one of them.
bool SdCommand(const std::string& command, std::istringstream& words) {
    if (command == "sd-list") {
        int page = 1;
        words >> g_sd_handle >> page;
        Say("RESULT sd-list %d", DoLanReadSdData(g_sd_handle, page, 10, 0));
    } else if (command == "sd-get") {
        std::string file, id;
        words >> file >> id;
        char callid[40] = {0};
        int r = DoLanDowSdData(callid, g_sd_handle, file.c_str(), atoi(id.c_str()));
        {
            std::lock_guard<std::mutex> lock(g_sd_mutex);
            g_sd_calls[id] = callid;
        }
        Say("CALL sd %s %d", callid, r);
    } else if (command == "sd-close") {
        std::string id, callid;
        words >> id;
        {
            std::lock_guard<std::mutex> lock(g_sd_mutex);
            callid = g_sd_calls[id];
        }
        Say("RESULT sd-close %d", vy_DoLanClose(callid.c_str()));
    } else if (command == "sd-del") {
        std::string file;
        words >> file;
        Say("RESULT sd-del %d", DoLocalMonDeletePhoto(g_sd_handle, 0, file.c_str()));
    } else if (command == "sd-format") {
        Say("RESULT sd-format %d", SdFormat(g_sd_handle));
    } else {
        return false;
    }
    return true;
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

bool CameraCommand(const std::string& command, std::istringstream& words);  // client_node_call.cpp
bool AccountCommand(const std::string& command, std::istringstream& words);  // client_node_account.cpp

int main(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; i += 2)
        if (strcmp(argv[i], "--save") == 0) g_save = argv[i + 1];
    vy_InitLAN(nullptr, callback_lines::Lan);
    vy_InitVideo(nullptr, Video);
    vy_InitAudio(nullptr, Audio);
    WatchDrivers();
    vy_InitWAN(nullptr, callback_lines::Wan);
    InitGetWifiSid(nullptr, callback_lines::Wifi);
    InitAlarmInfo(nullptr, callback_lines::Alarm);
    InitSdFile(nullptr, callback_lines::SdFile);
    vy_InitSdData(nullptr, SdData);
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
        } else if (!CameraCommand(command, words) && !AccountCommand(command, words) &&
                   !SdCommand(command, words)) {
            CallCommand(command, words);
        }
    }
    g_stop.store(true);
    for (std::thread& t : g_talkers) t.join();
    vy_UnInitLAN();
    Say("BYE");
    return 0;
}
