// Prints the account, settings and command-code requests the client writes
// and the callbacks its settings answers give, for account_golden.py to
// decode and compare. Runs on the fake network with a fixed login id.
//   <label> result <r>              what the call returned
//   <label> wan <code> <hex>        a server payload written, code and text
//   <label> lan <peer> <code> <hex> a LAN message written
//   LANDEV <devid> <video> <handle> <count> <status> <audio>
//   WAN <code> <text> <length>
#include <stdio.h>

#include <chrono>
#include <string>
#include <thread>

#include "Utils/cpacket.h"
#include "clientapi/clientapi_internal.h"
#include "framework/fake_net.h"
#include "framework/init.h"
#include "forms_support.h"

namespace {

using forms::Bencode;
using forms::Hex;
using forms::Wait;

// Turns a null text into "(null)" so that the LANDEV and WAN lines print a fixed token for absent
// strings and never pass null to %s.
const char* S(const char* text) { return text ? text : "(null)"; }

// Everything written since the last call, then the call's result.
void Flush(const std::string& label, int result) {
    // Drain comes first, and the writes are cleared at the end, so that each label's lines hold
    // only what was written between two Flush calls.
    fake_net::Drain();
    for (const fake_net::Write& w : fake_net::Writes()) {
        if (w.lan) {
            printf("%s lan %u %u %s\n", label.c_str(), w.destination, w.info.nVYID, Hex(w.bytes).c_str());
        } else if (w.bytes.size() >= 2) {
            // The first two bytes are the server code, low byte first, so the bytes 0x4d 0x01 give
            // 0x014d = 333. Only the bytes after the code are printed, and a WAN write shorter
            // than two bytes is skipped.
            unsigned code = static_cast<unsigned char>(w.bytes[0]) | static_cast<unsigned char>(w.bytes[1]) << 8;
            printf("%s wan %u %s\n", label.c_str(), code, Hex(w.bytes.substr(2)).c_str());
        }
    }
    printf("%s result %d\n", label.c_str(), result);
    fflush(stdout);
    fake_net::ClearWrites();
}

// Matches a WAN write by the same two little-endian bytes. For 333 it looks for byte 0x4d followed
// by byte 0x01.
bool SentTo(const std::vector<fake_net::Write>& writes, u16 code) {
    for (const fake_net::Write& w : writes)
        if (!w.lan && w.bytes.size() >= 2 && static_cast<unsigned char>(w.bytes[0]) == (code & 0xff) &&
            static_cast<unsigned char>(w.bytes[1]) == code >> 8)
            return true;
    return false;
}

// The link comes up again, so the login step sends the request it built.
int LoginRequest(const char* label, int result) {
    // Reports the link as up so that the login step sends its 333 request. If no 333 write
    // arrives, it returns 5, and main exits with that value.
    fake_net::InjectWan(0, VYNETS_SUCCESS, "", true);
    if (!fake_net::WaitWrites([](const std::vector<fake_net::Write>& w) { return SentTo(w, 333); })) return 5;
    Flush(label, result);
    return 0;
}

void AccountAnswer(int flag) {
    // An answer to the 999 password request: MainCmd 25 with Flag 1 accepts the change and Flag 0
    // refuses it.
    Dict* answer = DictCreate(nullptr, 0);
    DictSetInt(answer, "MainCmd", 25);
    DictSetInt(answer, "Flag", flag);
    fake_net::InjectWan(0, 3, fake_net::ServerPayload(999, Bencode(answer)), false);
    // Draining here lets the answer be taken in before main requests the next password change.
    fake_net::Drain();
}

void Lan(void*, const char* devid, const char* video, int handle, int count, int status, const char* audio) {
    printf("LANDEV %s %s %d %d %d %s\n", S(devid), S(video), handle, count, status, S(audio));
}
void Wan(void*, int code, char* text, int length) { printf("WAN %d %s %d\n", code, S(text), length); }

// A camera's settings answer as the LAN and WAN handlers take it in.
void Answer(const char* label, bool lan, const std::string& text) {
    printf("answer %s\n", label);
    // The handlers take a non-const char*, so a copy is passed. The length counts the terminating
    // NUL that std::string keeps after its data.
    std::string copy = text;
    if (lan)
        OnLocalreceiveDataBuf(5, static_cast<u32>(copy.size() + 1), &copy[0]);
    else
        OnMonReceiveDataBuf(static_cast<int>(copy.size() + 1), &copy[0]);
    fflush(stdout);
}

std::string EmailAnswer(const char* extra) {
    // The extra text is spliced in after the smtpServer entry. This lets one answer be printed
    // with and without an smtpUser key. Psw "a;b=c" carries the separator characters on purpose.
    return std::string("d7:MainCmd3:2376:SubCmd3:2072:To4:cam14:Prot2:255:Count1:34:ioin1:1") +
           "7:sderror1:06:sdmove1:110:alertEmail9:a@cam.net7:reEmail9:b@cam.net10:smtpServer8:smtp.net" + extra +
           "3:Psw5:a;b=c9:encrytype1:26:lParam2:42e";
}

}  // namespace

int main() {
    fake_net::Install();
    vy_InitLAN(nullptr, Lan);
    vy_InitWAN(nullptr, Wan);
    vy_StartLogin("bob", "secret", "127.0.0.1");
    // Exit code 3 means the login never reached the given host. Exit code 4 means nothing was
    // written once the link came up.
    if (!Wait([] { return std::string(fake_net::LastHost().host) == "127.0.0.1"; })) return 3;
    fake_net::InjectWan(0, VYNETS_SUCCESS, "", true);
    if (!fake_net::WaitWrites([](const std::vector<fake_net::Write>& w) { return !w.empty(); })) return 4;
    // The login is answered with code 334, SEQ 0 and one ValueN0 entry naming AsCode 4001.
    Dict* entry = DictCreate("AsType=337;AsCode=4001;AsName=RAZUVUdurod;", 42);
    Dict* answer = DictCreate(nullptr, 0);
    DictSetInt(answer, "SEQ", 0);
    DictSetStr(answer, "ValueN0", Bencode(entry).c_str());
    fake_net::InjectWan(0, 3, fake_net::ServerPayload(334, Bencode(answer)), false);
    fake_net::Drain();
    // Sets the fixed login id directly, so the requests below carry it whatever the login answer
    // held.
    clientapi_detail::SetLoginId("123456$bob");
    // The login's own writes are dropped so that the first label shows only its request.
    fake_net::ClearWrites();
    printf("logged-in\n");

    // Account and device requests.
    Flush("add-blank", DoWanAddDev("cam1", "Front", " ", 7));
    Flush("add-secret", DoWanAddDev("cam1", "Front", "secret", 7));
    Flush("add-nodev", DoWanAddDev(nullptr, "Front", "secret", 7));
    Flush("addmy", DoWanAddMyDev("devid=cam2;pwd=manage;alias=Back;accpwd=;popedom=3;", 8));
    Flush("addmy-access", DoWanAddMyDev("devid=cam2;pwd=manage;accpwd=view;", 8));
    Flush("addmy-nopwd", DoWanAddMyDev("devid=cam2;alias=Back;", 8));
    Flush("addmy-null", DoWanAddMyDev(nullptr, 8));
    Flush("delete", DoWanDeleteDev("cam1", 9));
    Flush("delete-nodev", DoWanDeleteDev(nullptr, 9));
    Flush("rename", DoWanUpdateDevName("cam1", "Porch", 10));
    Flush("rename-noname", DoWanUpdateDevName("cam1", nullptr, 10));
    Flush("managepwd", DoMonUpdatePasswd("cam1", "manage2", 99));
    Flush("managepwd-null", DoMonUpdatePasswd("cam1", nullptr, 0));
    Flush("accesspwd", DoSetAccessPswd("cam1", "view", 3, 11));
    Flush("accesspwd-empty", DoSetAccessPswd("cam1", "", 1, 12));
    Flush("sharelist", DoGetDevShareList("cam1", 13));
    Flush("sharelist-nodev", DoGetDevShareList(nullptr, 13));
    Flush("sharedel", DoDeldevShareUser("carol", "cam1", 14));
    Flush("sharedel-nofriend", DoDeldevShareUser(nullptr, "cam1", 14));
    Flush("share", DoWanShareDevAny("cam1", "dave", 3, 15));
    Flush("share-nouser", DoWanShareDevAny("cam1", nullptr, 3, 15));
    Flush("addany", DoWanAddDevAny("cam3", "pw", 16));
    Flush("addany-nopwd", DoWanAddDevAny("cam3", nullptr, 16));

    // Combined WAN settings.
    Flush("setwan-230", DoSetWanInfo("cam1", "MainCmd=218;SubCmd=230;", 0));
    Flush("setwan-other", DoSetWanInfo("cam1", "d7:MainCmd3:8006:SubCmd3:802e", 0));
    Flush("setwan-null", DoSetWanInfo("cam1", nullptr, 0));
    Flush("webvideo", DoWebVideoInfo("Sensitivity=5;Reselution=2;rate=31;hue=0;cbrorvbr=1;brightness=4;", "cam1"));
    Flush("webvideo-all",
          DoWebVideoInfo("Sensitivity=1;Reselution=2;rate=30;hue=3;sharpness=4;bitrate=5;contrast=6;frequency=60;"
                         "cbrorvbr=0;exposure=7;brightness=8;saturation=9;",
                         "cam1"));
    // The result of this call is not taken, so the line printed for it shows 0 as the result.
    DoMonDevResolution("cam1", 3, 1);
    Flush("resolution", 0);
    DoMonDevResolution(nullptr, 3, 1);
    Flush("resolution-nodev", 0);
    DoMonStreamCbrOrVbr("cam1", 1, 2);
    Flush("cbrvbr", 0);
    int any = 0;
    Flush("getwan", DoGetWanInfo(&any, "d7:MainCmd3:801e"));
    Flush("getwan-null", DoGetWanInfo(nullptr, "d7:MainCmd3:801e"));
    // Zeroed so the name prints as empty if DoGetUserName writes nothing.
    char name[128] = {0};
    int r = DoGetUserName(name);
    printf("username %d %s\n", r, name);

    // Alarm e-mail and FTP settings.
    const char* email =
        "port=25;count=3;ioin=1;sderror=0;sdmove=1;sedemail=a@cam.net;reemail=b@cam.net;smtpser=smtp.net;user=u1;"
        "pwd=a^scolonb^equalc;emailinfo=zzz;flag=1;";
    Flush("email-lan", vy_DoLocalMonSetAlarmEmail(5, "cam1", email, 0));
    // Only the WAN form gets the extra entype=2 field.
    Flush("email-wan", vy_DoMonSetAlarmEmail("cam1", (std::string(email) + "entype=2;").c_str(), 0));
    Flush("email-null", vy_DoMonSetAlarmEmail("cam1", nullptr, 0));
    const char* ftp = "port=21;ftpserver=ftp.net;ftpuser=fu;ftppswd=fp;codetype=FTP;";
    Flush("ftp-lan", vy_DoLocalSetFtpInfo(5, "cam1", ftp, 0));
    Flush("ftp-wan", vy_DoSetFtpInfo("cam1", ftp, 0));
    Flush("ftp-null", vy_DoLocalSetFtpInfo(5, "cam1", nullptr, 0));
    Flush("get-email-lan", vy_DoLocalGetAlarmEmail(5));
    Flush("get-ftp-lan", vy_DoLocalGetFtpInfo(5));
    Flush("get-email-wan", vy_DoGetAlarmEmail("cam1"));
    Flush("get-ftp-wan", vy_DoGetFtpInfo("cam1"));

    const std::string ftpAnswer =
        "d7:MainCmd3:2376:SubCmd3:2352:To4:cam14:Prot2:219:ftpserver7:ftp.net7:ftpuser2:fu8:codeType3:FTP3:Psw2:fpe";
    // The LAN answers use handle 5, the same handle the LAN set and get requests above were sent
    // with.
    Answer("email-lan", true, EmailAnswer(""));
    Answer("email-lan-user", true, EmailAnswer("8:smtpUser2:u1"));
    Answer("ftp-lan", true, ftpAnswer);
    Answer("email-wan", false, EmailAnswer(""));
    Answer("ftp-wan", false, ftpAnswer);

    // The command-code tables (with 0 and 108 outside both).
    const int codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 50, 51, 52, 53, 54, 56, 57, 59, 60, 61, 62, 63,
                         64, 65, 66, 67, 70, 107, 108, 109, 110, 200, 201, 202, 203};
    // Each code is tried three times: on LAN handle 7, on WAN, and on WAN with a null device. Only
    // 200 and 201 are given a settings text.
    for (int code : codes) {
        const char* text = code == 200 ? email : code == 201 ? ftp : nullptr;
        std::string n = std::to_string(code);
        Flush("code-lan-" + n, vybSetLANInfo("cam1", 7, code, text, 5, 1));
        Flush("code-wan-" + n, vybSetWANInfo("cam1", code, text, 5, 1));
        Flush("code-wan-nodev-" + n, vybSetWANInfo(nullptr, code, text, 5, 1));
    }
    for (int code : {200, 201, 202}) {
        std::string n = std::to_string(code);
        Flush("get-lan-" + n, vybGetLANInfo("cam1", 7, code));
        Flush("get-wan-" + n, vybGetWANInfo("cam1", code));
    }

    // The account password: the requested one is proved by the next change
    // once accepted.
    Flush("passwd-null", SysUpdatePasswd(nullptr));
    Flush("passwd-1", SysUpdatePasswd("next1"));
    AccountAnswer(1);
    Flush("passwd-2", SysUpdatePasswd("next2"));
    AccountAnswer(0);
    Flush("passwd-3", SysUpdatePasswd("next3"));

    // Registration and retrieval as login requests.
    int registered = DoRegistrationUser("newbie", "pw", "n@cam.net", "127.0.0.1");
    if (int failed = LoginRequest("register", registered)) return failed;
    int found = DoFindUserPasswd("newbie", "n@cam.net", "127.0.0.1");
    if (int failed = LoginRequest("retrieve", found)) return failed;

    fflush(stdout);
    // The login is quit before LAN shutdown, so the process ends with nothing pending on the fake
    // network.
    vy_QuitCamt();
    vy_UnInitLAN();
    return 0;
}
