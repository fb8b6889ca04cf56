// The e-mail (SubCmd 207) and FTP (235) settings as the camera keeps them.
#include "mailftp.h"

#include <string.h>

#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Utils/cpacket.h"
#include "framework/asc.h"
#include "framework/init.h"
#include "support/say.h"

namespace camsim {

namespace {

// The keys a set may store: the e-mail list for 207, otherwise the FTP list; the caller passes
// only 207 or 235.
const std::vector<const char*>& Keys(int sub) {
    static const std::vector<const char*> email = {"isAlertSens", "Prot",       "Count",   "ioin",
                                                   "sderror",     "sdmove",     "fuction", "alertEmail",
                                                   "reEmail",     "smtpServer", "smtpUser", "Psw",
                                                   "encrytype"};
    static const std::vector<const char*> ftp = {"Prot", "ftpserver", "ftpuser", "Psw", "codeType"};
    return sub == 207 ? email : ftp;
}

// Guards both g_stored and g_sd.
std::mutex g_mutex;
std::map<int, std::map<std::string, std::string>> g_stored;  // SubCmd -> key -> value

// The recording settings in the order announced; the card's sizes are fixed.
std::vector<std::pair<std::string, int>> g_sd = {{"MoveRec", 1}, {"OutMoveRec", 0}, {"AutoRec", 1},
                                                 {"LoopWrite", 1}, {"Splite", 10}, {"sdAudioMux", 1},
                                                 {"SDRecQC", 2}};

}  // namespace

bool MailFtpCommand(u32 peer, const char* data, u32 length, const std::string& devid, bool answer) {
    // The message need not end in NUL; strnlen keeps the parse within length.
    Dict* dict = DictCreate(data, strnlen(data, length));
    int main = DictGetInt(dict, "MainCmd");
    int sub = DictGetInt(dict, "SubCmd");
    // Anything but a set or get of 207 or 235 returns false with nothing stored or sent.
    if ((main != 236 && main != 237) || (sub != 207 && sub != 235)) {
        DictDestroy(dict);
        return false;
    }
    if (main == 236) {
        std::map<std::string, std::string> values;
        // Only listed keys that the set carries are kept, and the stored map is replaced whole, so
        // a key left out of a later set is dropped.
        for (const char* key : Keys(sub))
            if (const char* value = DictGetStr(dict, key)) values[key] = value;
        DictDestroy(dict);
        {
            std::lock_guard<std::mutex> lock(g_mutex);
            g_stored[sub] = values;
        }
        Say("MAILFTP SET %d", sub);
        return true;
    }
    DictDestroy(dict);
    // With answer false a get still counts as handled; it is only reported.
    if (!answer) {
        Say("MAILFTP SILENT %d", sub);
        return true;
    }
    Dict* reply = DictCreate(nullptr, 0);
    DictSetInt(reply, "MainCmd", 237);
    DictSetInt(reply, "SubCmd", sub);
    DictSetStr(reply, "To", devid.c_str());
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Before any set, g_stored[sub] makes an empty entry, so the reply then carries only
        // MainCmd, SubCmd and To.
        for (const auto& item : g_stored[sub]) DictSetStr(reply, item.first.c_str(), item.second.c_str());
    }
    char* text = nullptr;
    int n = DictEncodeAlloc(&text, reply);
    DictDestroy(reply);
    // An encoding of zero length or less is reported as result -1 and nothing is sent.
    int result = n > 0 ? NetSendLan(peer, AS_CLIENT, text, static_cast<u32>(n)) : -1;
    DictEncodeFree(text);
    Say("MAILFTP GET %d %d", sub, result);
    return true;
}

bool SdParamCommand(const char* data, u32 length) {
    Dict* dict = DictCreate(data, strnlen(data, length));
    if (DictGetInt(dict, "MainCmd") != 227) {
        DictDestroy(dict);
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        for (auto& item : g_sd)
            if (DictGetStr(dict, item.first.c_str())) item.second = DictGetInt(dict, item.first.c_str());
    }
    DictDestroy(dict);
    Say("SDPARAM SET");
    return true;
}

std::string SdPresenceItems() {
    std::lock_guard<std::mutex> lock(g_mutex);
    // The card's sizes are constant; the recording items follow in g_sd's order, as in
    // "MoveRec=1;OutMoveRec=0;".
    std::string out = "AllSize=1024;HaveUse=24;LeftSize=1000;";
    for (const auto& item : g_sd) out += item.first + "=" + std::to_string(item.second) + ";";
    return out;
}

}  // namespace camsim
