// The alarm e-mail and FTP settings of a camera: set and get requests (LAN
// to the camera's code 337, WAN through the monitor service) and the two
// handlers that turn a camera's settings answer into the GUI's texts.
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "Utils/cpacket.h"
#include "clientapi/client_commands.h"
#include "clientapi/clientapi_internal.h"
#include "clientapi/slots.h"
#include "clientapi/text_values.h"
#include "framework/asc.h"
#include "framework/init.h"

using namespace clientapi_detail;

namespace {

// Longest GUI text that Format produces; longer results are cut at 2047 characters.
constexpr size_t kInfoText = 2048;

enum class To { Lan, Wan };

// The message of a set or get: LAN form, or WAN form with the camera as
// "id" and the login as "To".
Dict* Settings(int main_cmd, int sub_cmd, const char* devid, To to) {
    // Main command 236 sets and 237 gets; sub command 207 is alarm e-mail and 235 is FTP.
    Dict* dict = DictCreate(nullptr, 0);
    DictSetInt(dict, "MainCmd", main_cmd);
    DictSetInt(dict, "SubCmd", sub_cmd);
    if (to == To::Wan) {
        DictSetStr(dict, "id", devid);
        DictSetStr(dict, "To", LoginId().c_str());
    }
    return dict;
}

// The LAN path destroys the message after sending, as SendMessageLan does.
int Send(Dict* dict, To to, int handle) {
    return to == To::Wan ? SendToMonitor(dict) : SendMessageLan(handle, AS_CLIENT, dict);
}

void CopyInt(Dict* to, const char* key, Dict* from, const char* item) { DictSetInt(to, key, DictGetInt(from, item)); }
void CopyStr(Dict* to, const char* key, Dict* from, const char* item) { DictSetStr(to, key, DictGetStr(from, item)); }

// The passwords travel plain, as the camera reads them: the trace holds
// only the send result.
int SetAlarmEmail(To to, int handle, const char* devid, const char* text) {
    // A null text fails at once with -1, before any message is built.
    if (!text) return -1;
    Dict* form = DictCreate(text, strlen(text));
    // The GUI's form keys are renamed to the camera's, e.g. port to Prot, flag to fuction and pwd
    // to Psw; isAlertSens is always 1.
    Dict* dict = Settings(236, 207, devid, to);
    DictSetInt(dict, "isAlertSens", 1);
    CopyInt(dict, "Prot", form, "port");
    CopyInt(dict, "Count", form, "count");
    CopyInt(dict, "ioin", form, "ioin");
    CopyInt(dict, "sderror", form, "sderror");
    CopyInt(dict, "sdmove", form, "sdmove");
    CopyInt(dict, "fuction", form, "flag");
    CopyStr(dict, "alertEmail", form, "sedemail");
    CopyStr(dict, "reEmail", form, "reemail");
    CopyStr(dict, "smtpServer", form, "smtpser");
    CopyStr(dict, "smtpUser", form, "user");
    CopyStr(dict, "Psw", form, "pwd");
    CopyInt(dict, "encrytype", form, "entype");
    DictDestroy(form);
    int result = Send(dict, to, handle);
    fprintf(stderr, "set alarm email: %d\n", result);
    return result;
}

int SetFtp(To to, int handle, const char* devid, const char* text) {
    if (!text) return -1;
    Dict* form = DictCreate(text, strlen(text));
    // The FTP form is renamed the same way: port becomes Prot and ftppswd becomes Psw, the one
    // name the camera reads for both passwords.
    Dict* dict = Settings(236, 235, devid, to);
    CopyInt(dict, "Prot", form, "port");
    CopyStr(dict, "ftpserver", form, "ftpserver");
    CopyStr(dict, "ftpuser", form, "ftpuser");
    CopyStr(dict, "Psw", form, "ftppswd");
    CopyStr(dict, "codeType", form, "codetype");
    DictDestroy(form);
    int result = Send(dict, to, handle);
    printf("set ftp: %d\n", result);
    fflush(stdout);
    return result;
}

// A value of the GUI's texts: ";" and "=" escaped, absent as empty.
std::string Item(Dict* answer, const char* key) { return clientapi_text::Escaped(DictGetStrEx(answer, key, "")); }

template <class... A>
std::string Format(const char* format, A... args) {
    std::vector<char> buffer(kInfoText);
    snprintf(buffer.data(), buffer.size(), format, args...);
    return buffer.data();
}

// Mode 0: the LAN answer to LanDevCallBack; 1: the WAN answer to
// WanSysCallBack.
void Deliver(Dict* answer, int mode, const char* lan_code, int wan_code, std::string text) {
    // Mode 0 sends the text to the LAN slot under the device id taken from the answer's To. Mode 1
    // sends it to the WAN slot with its code and length. Any other mode delivers nothing.
    if (mode == 0) {
        std::string devid = DictGetStrEx(answer, "To", "");
        slots().lan.Call(lan_code, devid.c_str(), 0, 0, 0, static_cast<const char*>(text.c_str()));
    } else if (mode == 1) {
        int length = static_cast<int>(text.size());
        slots().wan.Call(wan_code, &text[0], length);
    }
}

}  // namespace

extern "C" {

// The second and last arguments are not read, and a LAN set carries no devid field.
int vy_DoLocalMonSetAlarmEmail(int handle, const char*, const char* text, int) {
    return SetAlarmEmail(To::Lan, handle, nullptr, text);
}

int vy_DoMonSetAlarmEmail(const char* devid, const char* text, int) {
    return SetAlarmEmail(To::Wan, 0, devid, text);
}

int vy_DoLocalSetFtpInfo(int handle, const char*, const char* text, int) {
    return SetFtp(To::Lan, handle, nullptr, text);
}

int vy_DoSetFtpInfo(const char* devid, const char* text, int) { return SetFtp(To::Wan, 0, devid, text); }

// Get requests carry no body; the LAN answer comes back as MainCmd 237 and reaches OnReGetLanInfo.
int vy_DoLocalGetAlarmEmail(int handle) { return Send(Settings(237, 207, nullptr, To::Lan), To::Lan, handle); }

int vy_DoLocalGetFtpInfo(int handle) { return Send(Settings(237, 235, nullptr, To::Lan), To::Lan, handle); }

int vy_DoGetAlarmEmail(const char* devid) { return Send(Settings(237, 207, devid, To::Wan), To::Wan, 0); }

int vy_DoGetFtpInfo(const char* devid) { return Send(Settings(237, 235, devid, To::Wan), To::Wan, 0); }

// Builds the GUI text from the camera's answer. senc is always 0, emailinfo is always empty, devid
// is the answer's To, and string values are escaped. Example: port 25 and count 3 give
// "senc=0;port=25;count=3;...".
void OnAlarmEmailInfo(Dict* answer, int mode) {
    if (!answer) return;
    std::string text = Format(
        "senc=%d;port=%d;count=%d;ioin=%d;sderror=%d;sdmove=%d;entype=%d;sedemail=%s;reemail=%s;smtpser=%s;"
        "user=%s;pwd=%s;emailinfo=%s;devid=%s",
        0, DictGetInt(answer, "Prot"), DictGetInt(answer, "Count"), DictGetInt(answer, "ioin"),
        DictGetInt(answer, "sderror"), DictGetInt(answer, "sdmove"), DictGetInt(answer, "encrytype"),
        Item(answer, "alertEmail").c_str(), Item(answer, "reEmail").c_str(), Item(answer, "smtpServer").c_str(),
        Item(answer, "smtpUser").c_str(), Item(answer, "Psw").c_str(), "", Item(answer, "To").c_str());
    Deliver(answer, mode, kLanDevAlarmEmail, WanSysCode::AlarmEmailInfo, text);
}

// The FTP text uses the GUI's own key names, so the camera's Prot and Psw come back as port and
// ftppswd.
void OnFtpInfo(Dict* answer, int mode) {
    if (!answer) return;
    std::string text = Format("port=%d;ftpserver=%s;ftpuser=%s;ftppswd=%s;codetype=%s;devid=%s",
                              DictGetInt(answer, "Prot"), Item(answer, "ftpserver").c_str(),
                              Item(answer, "ftpuser").c_str(), Item(answer, "Psw").c_str(),
                              Item(answer, "codeType").c_str(), Item(answer, "To").c_str());
    Deliver(answer, mode, kLanDevFtp, WanSysCode::FtpInfo, text);
}

}  // extern "C"
