// The "acct" command of client_node: account, e-mail/FTP settings and
// command-code requests by name.
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "clientapi/clientapi.h"
#include "node_args.h"
#include "support/say.h"

namespace {

using node::Args;

using Call = std::function<int(Args&)>;

// Maps each account function's name to a call that reads its arguments from the words in parameter
// order. Each argument is read into a named local before the call because C++ leaves the
// evaluation order of a call's arguments unspecified. Only the last argument is read inline, where
// order no longer matters.
const std::map<std::string, Call>& Calls() {
    // A function-local static is built once, on first use, and later calls share that one map.
    static const std::map<std::string, Call> calls = {
        {"DoWanAddDev", [](Args& a) { auto d = a.S(); auto n = a.S(); auto p = a.S(); return DoWanAddDev(d, n, p, a.I()); }},
        {"DoWanAddMyDev", [](Args& a) { auto t = a.S(); return DoWanAddMyDev(t, a.I()); }},
        {"DoWanDeleteDev", [](Args& a) { auto d = a.S(); return DoWanDeleteDev(d, a.I()); }},
        {"DoWanUpdateDevName", [](Args& a) { auto d = a.S(); auto n = a.S(); return DoWanUpdateDevName(d, n, a.I()); }},
        {"DoMonUpdatePasswd", [](Args& a) { auto d = a.S(); auto p = a.S(); return DoMonUpdatePasswd(d, p, a.I()); }},
        {"DoSetAccessPswd", [](Args& a) { auto d = a.S(); auto p = a.S(); int o = a.I(); return DoSetAccessPswd(d, p, o, a.I()); }},
        {"DoGetDevShareList", [](Args& a) { auto d = a.S(); return DoGetDevShareList(d, a.I()); }},
        {"DoDeldevShareUser", [](Args& a) { auto f = a.S(); auto d = a.S(); return DoDeldevShareUser(f, d, a.I()); }},
        {"DoWanShareDevAny", [](Args& a) { auto d = a.S(); auto u = a.S(); int o = a.I(); return DoWanShareDevAny(d, u, o, a.I()); }},
        {"DoWanAddDevAny", [](Args& a) { auto d = a.S(); auto p = a.S(); return DoWanAddDevAny(d, p, a.I()); }},
        {"DoRegistrationUser", [](Args& a) { auto u = a.S(); auto p = a.S(); auto e = a.S(); return DoRegistrationUser(u, p, e, a.S()); }},
        {"DoFindUserPasswd", [](Args& a) { auto u = a.S(); auto e = a.S(); return DoFindUserPasswd(u, e, a.S()); }},
        {"SysUpdatePasswd", [](Args& a) { return SysUpdatePasswd(a.S()); }},
        {"vybSetLANInfo", [](Args& a) {
             // For vybSetLANInfo the word order is devid, handle, count, text, value, then the
             // last integer: "acct vybSetLANInfo dev1 3 1 text 0 0".
             auto d = a.S(); int h = a.I(); int c = a.I(); auto t = a.S(); int v = a.I();
             return vybSetLANInfo(d, h, c, t, v, a.I());
         }},
        {"vybSetWANInfo", [](Args& a) {
             // The WAN form has the same order with the handle dropped.
             auto d = a.S(); int c = a.I(); auto t = a.S(); int v = a.I();
             return vybSetWANInfo(d, c, t, v, a.I());
         }},
        {"vybGetLANInfo", [](Args& a) { auto d = a.S(); int h = a.I(); return vybGetLANInfo(d, h, a.I()); }},
        {"vybGetWANInfo", [](Args& a) { auto d = a.S(); return vybGetWANInfo(d, a.I()); }},
    };
    // A reference to the shared map is returned, so each lookup does not copy the table.
    return calls;
}

}  // namespace

// "acct <function> <args...>" prints "RESULT acct <function> <result>".
// False for any other command.
bool AccountCommand(const std::string& command, std::istringstream& words) {
    // Returning false lets main try CameraCommand, SdCommand and CallCommand with the same words.
    if (command != "acct") return false;
    std::string name;
    words >> name;
    // Args reads the remaining words of the line; the named lambda decides how many it takes and
    // as what type.
    Args args(words);
    auto call = Calls().find(name);
    // An unknown name still returns true, so it prints "unknown" and no other handler runs.
    if (call == Calls().end())
        Say("RESULT acct %s unknown", name.c_str());
    else
        Say("RESULT acct %s %d", name.c_str(), call->second(args));
    return true;
}
