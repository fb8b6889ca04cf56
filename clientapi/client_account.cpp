// Account and device management: registration and password retrieval (as
// login requests), the account password change, the camera requests to the
// monitor service and the combined WAN settings requests.
#include <stdio.h>
#include <string.h>

#include <string>

#include "Utils/VYLog.h"
#include "Utils/cpacket.h"
#include "Utils/md5.h"
#include "clientapi/clientapi_internal.h"
#include "framework/init.h"

using namespace clientapi_detail;

namespace {

// The filter name sent as "ftN" in the resolution and stream-mode requests.
constexpr char kNode[] = "video.vbVideo.MPEG4";
// The texts the login thread takes; longer ones would be cut silently.
constexpr size_t kMaxUser = kLoginUserMax;
constexpr size_t kMaxText = kLoginTextMax;
// If the encoded extra keys do not fit in this buffer, or encoding fails, AccountLogin returns -1
// before it touches the result gate.
constexpr size_t kExtraSize = 1024;

// A password counts as given unless it is null, empty or a single blank.
bool Given(const char* password) { return password && *password && strcmp(password, " ") != 0; }

// The MD5 text is written into a zeroed 256-byte buffer and returned up to its first NUL. The
// password must be non-null because of strlen, so every caller either checks it or tests Given
// first.
std::string Digest(const char* password) {
    char out[256] = {0};
    MakeMD5Int64(password, strlen(password), out);
    return out;
}

// Only the digest goes into a request, never the plain password.
void SetDigest(Dict* dict, const char* key, const char* password) {
    DictSetStr(dict, key, Digest(password).c_str());
}

// Unlike TextFits in client.cpp, a null text passes here, because password retrieval sends no
// password.
bool Fits(const char* text, size_t max) { return !text || strnlen(text, max + 1) <= max; }

// Registration and retrieval travel as login requests with extra keys.
int AccountLogin(const char* user, const char* password, const char* email, const char* host, int vertype) {
    if (!Fits(user, kMaxUser) || !Fits(password, kMaxText) || !Fits(host, kMaxText)) return -1;
    LOG_SetLevel(0);
    // Starts the WAN once without the full ClientSysInit. Registration and retrieval therefore
    // work before any login, although no AS receiver is registered by this path.
    StartWanOnce();
    Dict* extra = DictCreate(nullptr, 0);
    DictSetInt(extra, "vertype", vertype);
    DictSetStr(extra, "email", email);
    char text[kExtraSize] = {0};
    int n = DictEncode(text, sizeof text, extra);
    DictDestroy(extra);
    if (n <= 0) return -1;
    // Its result would otherwise never reach the GUI after a logout.
    OpenResultGate();
    // Returns SysLogin's result and runs on the caller's thread, unlike vy_StartLogin, which logs
    // in on a thread of its own.
    return SysLogin(user, password, text, host, 8080, "Protocol=UDP;");
}

// The dict is not destroyed here; each caller fills it and hands it to SendToMonitor.
Dict* Request(int main_cmd) {
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", main_cmd);
    return dict;
}

}  // namespace

extern "C" {

// Registration and retrieval differ only in vertype: 2 here and 5 for retrieval.
int DoRegistrationUser(const char* user, const char* password, const char* email, const char* host) {
    return AccountLogin(user, password, email, host, 2);
}

int DoFindUserPasswd(const char* user, const char* email, const char* host) {
    return AccountLogin(user, nullptr, email, host, 5);
}

// The new password stays pending until SysReceiveDataBuf receives code 4, which adopts it, or code
// 5, which drops it.
int SysUpdatePasswd(const char* newPassword) {
    if (!newPassword) return -1;
    return ChangeLoginPassword(newPassword);
}

// An empty access password, or a single blank, sends the request without "admindid".
int DoWanAddDev(const char* devid, const char* alias, const char* accessPassword, int lParam) {
    if (!devid) return -1;
    Dict* dict = Request(174);
    DictSetStr(dict, "devid", devid);
    // "id" carries the session id from LoginId, not the plain user name, as in most requests here.
    DictSetStr(dict, "id", LoginId().c_str());
    DictSetInt(dict, "formid", 0);
    DictSetInt(dict, "lParam", lParam);
    DictSetStr(dict, "devAlias", alias);
    if (Given(accessPassword)) SetDigest(dict, "admindid", accessPassword);
    return SendToMonitor(dict);
}

// text is an encoded dict form. "pwd" is required; "devid", "popedom", "alias" and "accpwd" are
// read from the form as given. The form is destroyed only after its last use.
int DoWanAddMyDev(const char* text, int lParam) {
    if (!text) return -1;
    Dict* form = DictCreate(text, strlen(text));
    const char* pwd = DictGetStr(form, "pwd");
    if (!pwd) {
        DictDestroy(form);
        return -1;
    }
    Dict* dict = Request(156);
    DictSetInt(dict, "lParam", lParam);
    DictSetStr(dict, "id", LoginId().c_str());
    DictSetStr(dict, "devid", DictGetStr(form, "devid"));
    SetDigest(dict, "Psw", pwd);
    // This request has the same code as DoWanAddDevAny, which sends popedom 0 and no alias or
    // access password.
    DictSetInt(dict, "authstatus", 0);
    DictSetInt(dict, "popedom", DictGetInt(form, "popedom"));
    DictSetStr(dict, "devAlias", DictGetStr(form, "alias"));
    const char* access = DictGetStr(form, "accpwd");
    if (Given(access)) SetDigest(dict, "admindid", access);
    DictDestroy(form);
    return SendToMonitor(dict);
}

int DoWanDeleteDev(const char* devid, int lParam) {
    if (!devid) return -1;
    Dict* dict = Request(176);
    DictSetStr(dict, "devid", devid);
    DictSetStr(dict, "id", LoginId().c_str());
    DictSetInt(dict, "formid", 0);
    DictSetInt(dict, "lParam", lParam);
    return SendToMonitor(dict);
}

int DoWanUpdateDevName(const char* devid, const char* name, int lParam) {
    if (!devid || !name) return -1;
    Dict* dict = Request(108);
    DictSetInt(dict, "lParam", lParam);
    DictSetInt(dict, "formid", 0);
    DictSetStr(dict, "devid", devid);
    DictSetStr(dict, "DEVNAME", name);
    DictSetStr(dict, "id", LoginId().c_str());
    return SendToMonitor(dict);
}

// The trailing argument is ignored, and the new password is sent only as its digest.
int DoMonUpdatePasswd(const char* devid, const char* password, int) {
    if (!password) return -1;
    Dict* dict = Request(158);
    DictSetStr(dict, "devid", devid);
    DictSetStr(dict, "id", LoginId().c_str());
    SetDigest(dict, "newpasswd", password);
    return SendToMonitor(dict);
}

// An empty or single-blank password omits "admindid", so only the access rights in popedom are
// sent.
int DoSetAccessPswd(const char* devid, const char* password, int popedom, int lParam) {
    Dict* dict = Request(233);
    DictSetStr(dict, "id", LoginId().c_str());
    DictSetStr(dict, "devid", devid);
    if (Given(password)) SetDigest(dict, "admindid", password);
    DictSetInt(dict, "popedom", popedom);
    DictSetInt(dict, "lParam", lParam);
    return SendToMonitor(dict);
}

int DoGetDevShareList(const char* devid, int lParam) {
    if (!devid) return -1;
    Dict* dict = Request(163);
    DictSetInt(dict, "lParam", lParam);
    DictSetStr(dict, "devid", devid);
    DictSetStr(dict, "id", LoginId().c_str());
    return SendToMonitor(dict);
}

int DoDeldevShareUser(const char* friendId, const char* devid, int lParam) {
    if (!friendId || !devid) return -1;
    Dict* dict = Request(165);
    DictSetInt(dict, "lParam", lParam);
    DictSetStr(dict, "devid", devid);
    DictSetStr(dict, "friendid", friendId);
    DictSetStr(dict, "id", LoginId().c_str());
    return SendToMonitor(dict);
}

// Here "id" carries the target user's id, not the session id from LoginId.
int DoWanShareDevAny(const char* devid, const char* userId, int popedom, int lParam) {
    if (!devid || !userId) return -1;
    Dict* dict = Request(234);
    DictSetStr(dict, "devid", devid);
    DictSetStr(dict, "id", userId);
    DictSetInt(dict, "formid", 0);
    DictSetInt(dict, "lParam", lParam);
    DictSetInt(dict, "popedom", popedom);
    return SendToMonitor(dict);
}

int DoWanAddDevAny(const char* devid, const char* password, int lParam) {
    if (!devid || !password) return -1;
    Dict* dict = Request(156);
    DictSetInt(dict, "lParam", lParam);
    DictSetStr(dict, "id", LoginId().c_str());
    DictSetStr(dict, "devid", devid);
    SetDigest(dict, "Psw", password);
    DictSetInt(dict, "authstatus", 0);
    DictSetInt(dict, "popedom", 0);
    return SendToMonitor(dict);
}

// Only SubCmd is read to choose the path. 230 resets the parameters and returns 0 whatever the
// reset gives. 707 applies the whole form through DoWebVideoInfo. 502 passes value to
// DoMonDevResystem. Any other code sends text unchanged.
int DoSetWanInfo(const char* devid, const char* text, int value) {
    if (!devid || !text) return -1;
    Dict* request = DictCreate(text, strlen(text));
    int sub = DictGetInt(request, "SubCmd");
    DictDestroy(request);
    switch (sub) {
        case 230:
            DoMonRestParam(devid, 0, 0);
            return 0;
        case 707:
            return DoWebVideoInfo(text, devid);
        case 502:
            return DoMonDevResystem(devid, value);
        default:
            return NetSend("RAZUVUdurod", text, static_cast<u32>(strlen(text)));
    }
}

// Each setting goes out as its own request. Most are sent only when positive, and rate only within
// 1..30, so 25 is sent and 0 or 60 is skipped. Sensitivity, resolution and cbrorvbr are sent even
// at 0. The result is 0 whatever the sends return.
int DoWebVideoInfo(const char* text, const char* devid) {
    if (!text) return -1;
    Dict* dict = DictCreate(text, strlen(text));
    // The lambda copies the dict pointer, and every call to it comes before DictDestroy.
    auto value = [dict](const char* key) { return DictGetInt(dict, key); };
    DoMonAlarmSensitivity(devid, value("Sensitivity"), 0);
    DoMonDevResolution(devid, value("Reselution"), 0);
    int rate = value("rate");
    if (rate >= 1 && rate <= 30) DoMonDevRate(devid, rate, 0);
    if (value("hue") > 0) DoMonSetHueLevel(devid, value("hue"), 0);
    if (value("sharpness") > 0) DoMonSetSharpnessLevel(devid, value("sharpness"), 0);
    if (value("bitrate") > 0) DoMonUpdateResolution(devid, value("bitrate"), 0);
    if (value("contrast") > 0) DoMonSetCamContrastLevel(devid, value("contrast"), 0);
    if (value("frequency") > 0) DoMonSetFrequency(devid, value("frequency"), 0);
    DoMonStreamCbrOrVbr(devid, value("cbrorvbr"), 0);
    if (value("exposure") > 0) DoMonSetCamExposureLevel(devid, value("exposure"), 0);
    if (value("brightness") > 0) DoMonSetBrightnessLevel(devid, value("brightness"), 0);
    if (value("saturation") > 0) DomMonSetCamSaturationLevel(devid, value("saturation"), 0);
    DictDestroy(dict);
    return 0;
}

// any is only tested for null; the text goes out unchanged.
int DoGetWanInfo(const void* any, const char* text) {
    if (!any || !text) return -1;
    return NetSend("RAZUVUdurod", text, static_cast<u32>(strlen(text)));
}

// Writes at most 127 characters plus the NUL, so out must hold 128 bytes. What it writes is the
// session id.
int DoGetUserName(char* out) {
    if (!out) return -1;
    snprintf(out, 128, "%s", LoginId().c_str());
    return 1;
}

// The request returns nothing to the caller; channel is passed through.
void DoMonDevResolution(const char* devid, int value, int channel) {
    if (!devid) return;
    Dict* dict = Request(110);
    DictSetStr(dict, "ftN", kNode);
    DictSetInt(dict, "Reselution", value);
    DictSetInt(dict, "channel", channel);
    DictSetStr(dict, "devid", devid);
    SendToMonitor(dict);
}

// Sent as SubCmd 229 under main command 218, with value as "devParam".
void DoMonStreamCbrOrVbr(const char* devid, int value, int channel) {
    Dict* dict = Request(218);
    DictSetInt(dict, "SubCmd", 229);
    DictSetInt(dict, "devParam", value);
    DictSetStr(dict, "devid", devid);
    DictSetInt(dict, "channel", channel);
    DictSetStr(dict, "ftN", kNode);
    SendToMonitor(dict);
}

}  // extern "C"
