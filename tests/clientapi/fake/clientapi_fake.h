// Test side of the recording client API. Every function of
// clientapi/clientapi.h records its call as one line "name(a,b,...)": texts in
// double quotes with their exact bytes, null pointers as null, integers in
// decimal, other non-null pointers (user pointers, callbacks, audio bytes)
// as ptr, fn and bytes, output buffers as buf. Call-id buffers are written
// first and logged with the id they received. Callbacks registered through
// the API are fired from the fake's own thread, as the real API fires them
// from its network threads.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace clientapi_fake {

// Forgets calls, results, texts and the call-id counter, and clears every
// callback slot (waiting for a running callback to return).
void Reset();

std::vector<std::string> Calls();
// The calls, each line ended by "\n".
std::string CallText();
void ClearCalls();
// Waits until at least `count` calls are recorded in all.
bool WaitForCalls(std::size_t count,
                  std::chrono::milliseconds deadline = std::chrono::seconds(10));

// What the named function returns from now on, in place of its default (the
// success value of a real call). Throws std::invalid_argument for a name the
// API does not have.
void SetResult(const std::string& function, int result);
// The text GetLanSysInfo writes for the kind and device (cut to 1023 bytes).
void SetLanSysInfo(int kind, const std::string& devid, const std::string& text);
// The call id written into the last call-id buffer ("" before any).
std::string LastCallId();
// Copies of the chunks given to vy_AudioData, oldest first.
std::vector<std::string> AudioChunks();

// Firing: each call copies its arguments and queues the callback for the
// fake's firing thread, then returns; callbacks run there one after another
// in the order queued, each only when its slot is registered when it runs.
// A null text or data pointer stays null. Texts are handed over in buffers
// of at least `length` bytes. These take any arguments: for frames, audio
// and input the real library never sends. What the real library reports
// for an event is fired by the events further down.
void FireLanDev(const char* devid, const char* video, int handle, int count, int status,
                const char* audio);
void FireVideo(const char* callid, unsigned instance, const char* payload, int length,
               short resolution, short codec, short bits, short frameType, short fragment);
void FireWanSys(int code, const char* text, int length);
void FireAudio(unsigned instance, const char* data, int length);
void FireWifiSid(const char* list, int count);
void FireAlarm(int code, const char* devid, int a, int b);
void FireSdFile(int code, const char* entry, int remaining);
void FireSdData(unsigned id, const char* data, int length, short resolution, short codec,
                short bits, short kind);
void FireAny(int code, const char* text, int length, int lParam);

// Waits until every queued callback has run and returned.
bool Drain(std::chrono::milliseconds deadline = std::chrono::seconds(10));

// ---- events as the real library reports them ------------------------------
//
// Each fires what the real client API hands the GUI for one event: the same
// callbacks in the same order, the texts formatted, cut and escaped as it
// formats them (";" and "=" as "^scolon" and "^equal", ":" as "^colon" in
// the WiFi list), the same lengths and numbers, each text in a buffer of
// its bytes and NUL unless the length names a fixed buffer (103: 2048).
// The test clientapi_contract drives the real library through the same
// events (the simulated camera and the test server make them happen) and
// compares what each callback carries.

// A LAN device announced itself: the codec names come from its user type;
// status 0 and 10 are not reported.
void LanPresence(const std::string& devid, const std::string& userType, int handle, int count,
                 int status);
// A login or account-service result (codes 0 to 12): a null text, length 0.
// Codes 3, 6 and 14 never reach the GUI: nothing is fired for them.
void AccountResult(int code);
// The monitor service's answer to the registration: "1" or "2", length 0.
void MonitorRegistered(bool ok);

// One item of the account's device list: a group, or a camera whose codec
// names come from its type (the WAN table).
struct TreeItem {
    static TreeItem Group(int formid, int parent, std::string name);
    static TreeItem Device(std::string devid, std::string alias, int type, int formid, int count,
                           int admin, int status, int popedom);
    bool group = false;
    int formid = 0;
    int parent = 0;
    std::string name;  // a group's name, a camera's alias
    std::string devid;
    int type = 0;
    int count = 0;
    int admin = 0;
    int status = 0;
    int popedom = 0;
};
// One answer of the device list: code 102 per item, a group with its text's
// length, a camera with the number of items in the answer.
void DeviceList(const std::vector<TreeItem>& items);
// Code 104 (online) or 108 with the device id and its length.
void DeviceOnline(const std::string& devid, bool online);
// Code 105 (a call answer) or 106 (an invite's state): "devid=..;flag=..;".
void CallState(int code, const std::string& devid, int flag);
// Code 103: a camera added, with the result number of its answer and the
// codec names of its type; length 2048.
void DeviceAdded(int result, int count, int type, const std::string& devid,
                 const std::string& alias);
// A yes/no answer (codes 112 to 116): "1" or "0", length 2.
void Answer(int code, bool ok);
// A camera's motion alarm (LAN or WAN): 302 with its id.
void Alarm(const std::string& devid);

// One network of a camera's WiFi scan; stype is the client's security name
// ("WPA2PSK", "WPAPSK", "WEP", "NONE", "none"). An empty sid is left out of
// the list but counted.
struct WifiNetwork {
    std::string sid;
    std::string enc;
    std::string stype;
};
// A scan answer: the list with the number of networks when any is listed,
// then (null, 0); to LanDevCallBack as "301" when no WifiSidCallBack is set.
void WifiList(const std::vector<WifiNetwork>& networks);

// One file of a card's list answer; the name without ".vyv".
struct SdFile {
    std::string name;
    int id = 0;
    int size = 0;
};
// One page of the card's list (LAN or WAN): 304 per file of a size above 0
// with the files still to come, or (304, null, 0) when none is.
void SdPage(const std::vector<SdFile>& files, int listCount);

// A camera's alarm e-mail and FTP settings as its answer (237) carries them.
struct AlarmEmail {
    int port = 0;
    int count = 0;
    int ioin = 0;
    int sderror = 0;
    int sdmove = 0;
    int entype = 0;
    std::string sender;
    std::string receiver;
    std::string server;
    std::string user;
    std::string password;
};
struct Ftp {
    int port = 0;
    std::string server;
    std::string user;
    std::string password;
    std::string codetype;
};
// On the LAN: LanDevCallBack ("305" or "306", the device id, 0, 0, 0, the
// settings text). Over the WAN: code 305 or 306 with the text and its
// length, then 401 with the whole answer (MainCmd, SubCmd, lParam, To and
// the settings keys, bencoded in that order) and lParam as length.
void AlarmEmailAnswer(const std::string& devid, const AlarmEmail& settings, bool wan,
                      int lParam = 0);
void FtpAnswer(const std::string& devid, const Ftp& settings, bool wan, int lParam = 0);

}  // namespace clientapi_fake
