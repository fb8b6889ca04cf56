// The login to the camera service, the sign-off and the account service.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <mutex>
#include <string>

#include "Utils/cpacket.h"
#include "Utils/md5.h"
#include "framework/asc.h"
#include "framework/fwnet.h"
#include "framework/mque.h"
#include "framework/sysrecord.h"

using fw_detail::report;
using fw_detail::sys;

namespace {

// The ValueN loop reads indices 0 to 999 at most. Each client text buffer holds 31 characters plus
// the terminator, so longer text is cut.
enum { LOGIN_MAX_SERVICES = 999, CLIENT_TEXT = 32 };

// The current request and its sequence number; written by sign_new on the
// task thread, copied by the link callback for the failure report.
std::mutex g_sign_mutex;
std::string g_sign_buf;
// Every sign_new call raises this, even one with too few arguments, so an answer carrying an older
// SEQ is ignored in sign_end.
int g_seqx = 0;

std::mutex g_client_mutex;
// Written by SysVer and read by sign_new, both under g_client_mutex.
char g_client_version[CLIENT_TEXT];
char g_client_type[CLIENT_TEXT];

// The digest text is what Psw and OldPsw carry in place of the password itself.
std::string digest(const char* password) {
    char out[24] = {0};
    MakeMD5Int64(password, static_cast<int>(strlen(password)), out);
    return out;
}

// Encodes into a buffer of the exact size; empty when it cannot.
std::string encode(Dict* dict) {
    // A zero size or a failed encode gives an empty string, which callers take to mean the request
    // was not built; resize trims the string to the bytes written.
    u32 size = DictEncodedSize(dict);
    if (size == 0) return std::string();
    std::string out(size, '\0');
    int n = DictEncode(&out[0], out.size(), dict);
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

std::string current_request() {
    std::lock_guard<std::mutex> lock(g_sign_mutex);
    // A copy, so callers can use it after the lock is released while sign_new may replace the
    // buffer.
    return g_sign_buf;
}

// The request as a log may show it: the digest masked.
std::string masked(const std::string& request) {
    // The Psw value is replaced only when present, and only in a parsed copy; the request itself
    // is untouched.
    Dict* dict = DictCreate(request.data(), request.size());
    if (DictGetStr(dict, "Psw")) DictSetStr(dict, "Psw", "***");
    std::string text = encode(dict);
    DictDestroy(dict);
    return text;
}

void recv_login_response(Dict* answer) {
    // The entries are ValueN0, ValueN1 and so on, each a nested dictionary. The loop stops at the
    // first missing index: with ValueN0 and ValueN1 present but not ValueN2, it reads two. An
    // entry without a positive type and code and a name is skipped, but the loop goes on.
    for (int i = 0; i <= LOGIN_MAX_SERVICES; ++i) {
        char key[16];
        snprintf(key, sizeof key, "ValueN%d", i);
        const char* value = DictGetStr(answer, key);
        if (!value) break;
        Dict* entry = DictCreate(value, strlen(value));
        int type = DictGetInt(entry, "AsType");
        int code = DictGetInt(entry, "AsCode");
        const char* name = DictGetStr(entry, "AsName");
        if (type > 0 && code > 0 && name) asc_put_code_name(type, code, name);
        DictDestroy(entry);
    }
}

void on_user_fail(char* text) {
    Dict* answer = DictCreate(text, strlen(text));
    int error = DictGetInt(answer, "errorcod");
    DictDestroy(answer);
    // Only these errorcod values are reported, with the full answer text; any other value is
    // dropped.
    if (error == 1 || error == 2 || error == 8 || error == 9 || error == 10)
        report(error, text, static_cast<int>(strlen(text)));
}

void on_as_aaa(char* text) {
    Dict* answer = DictCreate(text, strlen(text));
    int command = DictGetInt(answer, "MainCmd");
    int flag = DictGetInt(answer, "Flag");
    int error = DictGetInt(answer, "errorcod");
    DictDestroy(answer);
    int code;
    // MainCmd and Flag choose the report code. For MainCmd 31 a zero Flag passes the server's
    // errorcod through, and other commands are not reported. Example: MainCmd 25 with Flag 1
    // reports 4.
    switch (command) {
        case 25: code = flag ? 4 : 5; break;
        case 26: code = 7; break;
        case 28: code = flag ? 11 : 12; break;
        case 30: code = flag ? 0 : 9; break;
        case 31: code = flag ? 0 : error; break;
        default: return;
    }
    report(code, text, static_cast<int>(strlen(text)));
}

void sys_user_sigoff() {
    // Only the sign-off itself: the local account name is not the server's business.
    static const char kSigoff[] = "MainCmd=Sigoff;";
    // sizeof minus one leaves out the terminator.
    sendasc(0, AS_RSC, kSigoff, sizeof kSigoff - 1, SYS_FLAGS_CONTROL);
}

}  // namespace

namespace fw_detail {

void post_sign_failure() {
    std::string request = current_request();
    // Code 3 travels in the user pointer. sign_end compares the request's SEQ with g_seqx, so a
    // failure for a login that has been superseded is not reported.
    tq_post_system_v(0, sign_end, reinterpret_cast<void*>(3), request.c_str(), static_cast<const char*>(nullptr));
}

}  // namespace fw_detail

extern "C" {

void SysVer(const char* version, const char* type) {
    std::lock_guard<std::mutex> lock(g_client_mutex);
    // A null argument becomes empty text.
    snprintf(g_client_version, sizeof g_client_version, "%s", version ? version : "");
    snprintf(g_client_type, sizeof g_client_type, "%s", type ? type : "");
}

// args are the user, password and extra text posted by SysLogin. The extra text is the base
// dictionary, and id, SEQ and Psw are set over it.
void sign_new(int, void*, unsigned count, char** args) {
    std::lock_guard<std::mutex> lock(g_sign_mutex);
    ++g_seqx;
    // With too few arguments the old buffer stays, but its SEQ no longer matches g_seqx.
    if (count < 3) return;
    // Cleared before parsing, so a failed parse leaves an empty request rather than the previous
    // one.
    g_sign_buf.clear();
    Dict* request = DictCreate(args[2], strlen(args[2]));
    if (!request) {
        FW_LOG(LOG_LEVEL_ERROR, "%s: no memory for the login request", __func__);
        return;
    }
    {
        std::lock_guard<std::mutex> client(g_client_mutex);
        DictSetStr(request, "userType", g_client_type);
        DictSetStr(request, "verNum", g_client_version);
    }
    DictSetStr(request, "id", args[0]);
    DictSetInt(request, "SEQ", g_seqx);
    // An empty password adds no Psw field at all.
    if (*args[1]) DictSetStr(request, "Psw", digest(args[1]).c_str());
    g_sign_buf = encode(request);
    DictDestroy(request);
}

void sign_in(int, void*, unsigned, char**) {
    std::string request = current_request();
    FW_LOG(LOG_LEVEL_INFO, "Login start: VY_SYS_REG, %s.", masked(request).c_str());
    if (sendasc(0, VY_SYS_REG, request.data(), static_cast<u32>(request.size()), SYS_FLAGS_CONTROL) >= 0) return;
    // Reported as a failed connect is; this step always serves the current login.
    FW_LOG(LOG_LEVEL_ERROR, "%s: the login request could not be sent", __func__);
    report(3, request.empty() ? nullptr : &request[0], static_cast<int>(request.size()));
}

void sign_end(int due, void* user, unsigned count, char** args) {
    // A positive due means the task ran early because its queue stopped or it was cancelled, so
    // nothing is reported then.
    if (due > 0 || count < 1) return;
    Dict* text = DictCreate(args[0], strlen(args[0]));
    int seq = DictGetInt(text, "SEQ");
    DictDestroy(text);
    int current;
    {
        std::lock_guard<std::mutex> lock(g_sign_mutex);
        current = g_seqx;
    }
    // An answer to an earlier request is dropped.
    if (seq != current) return;
    // The report code rides in the user pointer: null gives 0 for the answer posted by
    // on_login_resp, and post_sign_failure gives 3.
    report(static_cast<int>(reinterpret_cast<intptr_t>(user)), args[0], static_cast<int>(strlen(args[0])));
}

void wan_disconnect(int, void* user, unsigned, char**) {
    report(static_cast<int>(reinterpret_cast<intptr_t>(user)), nullptr, 0);
}

const void* on_login_resp(u32 code, u32 length, char* data) {
    static const int kHandled = 1;
    if (code != VY_SYS_REG_OK && code != VY_SYS_REG_FAIL && code != AS_AAA) return nullptr;
    // Server payloads end in NULs; readers stop at the first.
    std::string text(data, strnlen(data, length));
    if (code == AS_AAA) {
        on_as_aaa(&text[0]);
        return nullptr;
    }
    if (code == VY_SYS_REG_FAIL) {
        on_user_fail(&text[0]);
        return &kHandled;
    }
    Dict* answer = DictCreate(text.data(), text.size());
    recv_login_response(answer);
    DictDestroy(answer);
    // The success report is posted rather than made here, so sign_end can check the SEQ on the
    // queue's thread.
    tq_post_system_v(0, sign_end, nullptr, text.c_str(), static_cast<const char*>(nullptr));
    cdef_resources_present(nullptr, nullptr);
    return &kHandled;
}

int SysLogin(const char* user, const char* password, const char* extra, const char* host, u16 port,
             const char* options) {
    // The WAN starts on first use, before the host is checked, so a call with an empty host still
    // leaves it started. A failure code is stored in sys().wan, so the next call tries again.
    if (sys().wan.load() < 0) {
        int result = fwnet()->InitWAN(on_wan_callback);
        if (result < 0) {
            sys().wan = result;
            FW_LOG(LOG_LEVEL_ERROR, "%s: InitWAN: %d", __func__, result);
            return -3;
        }
        sys().wan = 7;
    }
    if (!host || !*host) return -3;
    // A host longer than 255 characters or port 65535 returns -2; an empty host or a failed WAN
    // start returns -3.
    if (strlen(host) > 255 || port >= 65535) return -2;
    _VYHOSTInfo record;
    record.SetHost(host);
    record.port = port;
    record.protocol = VYNetProto::WANUDP;
    // Only Protocol=TCP in the options changes the transport; anything else keeps WAN UDP.
    if (options && *options) {
        Dict* dict = DictCreate(options, strlen(options));
        const char* protocol = DictGetStr(dict, "Protocol");
        if (protocol && strcmp(protocol, "TCP") == 0) record.protocol = VYNetProto::TCPDirect;
        DictDestroy(dict);
    }
    // Null arguments become empty strings, since the queue copies strings and tq_post_system_v
    // stops at the first null.
    tq_post_system_v(0, sign_new, nullptr, user ? user : "", password ? password : "", extra ? extra : "",
                     static_cast<const char*>(nullptr));
    return fwnet()->ConRemoteHostInfo(&record);
}

void SysLogout(void) {
    if (sys().wan.load() >= 0) {
        // The sign-off goes out before UnInitWAN, while the transport still exists. Setting wan to
        // -1 makes the next SysLogin start it again.
        sys_user_sigoff();
        sys().wan = -1;
        fwnet()->UnInitWAN();
    }
    fw_session hooks = fw_detail::session();
    // The clean hook runs even when the WAN was never up.
    if (hooks.wan_clean) hooks.wan_clean();
}

int DoSysUpdatePasswd(const char* user, const char* old_password, const char* new_password) {
    Dict* request = DictCreate(nullptr, 0);
    if (!request) return -1;
    DictSetInt(request, "MainCmd", 25);
    DictSetStr(request, "id", user ? user : "");
    // A null password is digested as an empty one. on_as_aaa reports an answer to MainCmd 25 as 4
    // or 5 depending on its Flag.
    DictSetStr(request, "Psw", digest(new_password ? new_password : "").c_str());
    DictSetStr(request, "OldPsw", digest(old_password ? old_password : "").c_str());
    std::string text = encode(request);
    DictDestroy(request);
    if (text.empty()) {
        FW_LOG(LOG_LEVEL_ERROR, "%s: the request could not be built", __func__);
        return -1;
    }
    // Returns -1 when the request cannot be built, otherwise sendasc's result.
    return sendasc(0, AS_AAA, text.data(), static_cast<u32>(text.size()), SYS_FLAGS_CONTROL);
}

}  // extern "C"
