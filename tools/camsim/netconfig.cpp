/*
 * Holds a simulated camera's wired and WiFi settings as ordered key/value lists guarded by one
 * mutex. It renders them into a semicolon-separated presence string and applies configuration
 * commands addressed to this device. NetInit must run first to set the MAC and defaults. NetSetTag
 * adds a second name that commands may use as their address.
 */
#include "netconfig.h"

#include <string.h>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "Utils/cpacket.h"

namespace camsim {

namespace {

// Values from peers are kept this long at most.
constexpr size_t kMaxValue = 64;

// A value as the compact presence carries it: ";" and "=" escaped.

std::string Escaped(const std::string& value) {
    std::string out;
    // Each ";" and "=" becomes a caret word, so "a=b;c" becomes "a^equalb^scolonc" and cannot
    // split the presence string.
    for (char c : value) {
        if (c == ';')
            out += "^scolon";
        else if (c == '=')
            out += "^equal";
        else
            out += c;
    }
    return out;
}

using Items = std::vector<std::pair<std::string, std::string>>;

// An existing key is overwritten in place, keeping its announced position; a new key is appended.
// Either way the stored value is cut to kMaxValue characters.
void Set(Items& items, const std::string& key, const std::string& value) {
    for (auto& item : items)
        if (item.first == key) {
            item.second = value.substr(0, kMaxValue);
            return;
        }
    items.emplace_back(key, value.substr(0, kMaxValue));
}

std::mutex g_mutex;
std::string g_mac;
std::string g_tag;  // empty until the LAN node runs
Items g_wired;  // in the order announced
Items g_wifi;

// Under g_mutex.
bool NamesThis(const char* mac) { return mac && (mac == g_mac || (!g_tag.empty() && mac == g_tag)); }

// A key missing from the command leaves the stored value unchanged.
void Copy(Items& to, Dict* from, const char* key) {
    if (const char* value = DictGetStr(from, key)) Set(to, key, value);
}

}  // namespace

void NetInit(const std::string& mac) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_mac = mac;
    g_wired = {{"netmask", "255.0.0.0"}, {"netwet", "127.0.0.1"}, {"dns0", "127.0.0.1"}, {"bootproto", "static"}};
    g_wifi = {{"isopen", "1"}, {"wifisid", "camnet"}, {"safetype", "WPA2PSK"}, {"keytype", "ASCII"},
              {"encrytype", "AES"}};
}

const std::string& NetMac() { return g_mac; }

void NetSetTag(const std::string& tag) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_tag = tag;
}

std::string NetPresenceItems() {
    std::lock_guard<std::mutex> lock(g_mutex);
    std::string out;
    for (const auto& item : g_wired) out += item.first + "=" + Escaped(item.second) + ";";
    out += "MacIP=" + g_mac + ";";
    // The WiFi attributes travel as a text that holds a dictionary.
    Dict* wifi = DictCreate(nullptr, 0);
    for (const auto& item : g_wifi) DictSetStr(wifi, item.first.c_str(), item.second.c_str());
    char* text = nullptr;
    int n = DictEncodeAlloc(&text, wifi);
    DictDestroy(wifi);
    // allAttribute is added only when encoding returned a positive length. The encoded text is
    // escaped too, since it may itself contain ";" or "=".
    if (n > 0) out += "allAttribute=" + Escaped(std::string(text, static_cast<size_t>(n))) + ";";
    DictEncodeFree(text);
    return out;
}

NetAction NetCommand(Dict* command) {
    const char* main = DictGetStr(command, "MainCmd");
    if (!main) return NetAction::None;
    std::string name = main;
    if (name != "NetConfig" && name != "700" && name != "ResetSystem" && name != "703") return NetAction::None;
    const char* mac = DictGetStr(command, "MacIP");
    std::lock_guard<std::mutex> lock(g_mutex);
    // A 703 scan without MacIP acts as a broadcast and yields Scan; one whose MacIP names another
    // device yields Ignored.
    if (name == "703") return mac && !NamesThis(mac) ? NetAction::Ignored : NetAction::Scan;
    // Other commands need a MacIP naming this device; a missing MacIP yields Ignored because
    // NamesThis rejects null.
    if (!NamesThis(mac)) return NetAction::Ignored;
    if (name == "ResetSystem") return NetAction::Reboot;
    if (name == "NetConfig") {
        for (const char* key : {"bootproto", "Ip", "netwet", "netmask", "dns0"}) Copy(g_wired, command, key);
        return NetAction::Changed;
    }
    // Only "700" reaches here. isopen is stored as a decimal string, and the other WiFi keys are
    // copied only when it equals 1.
    Set(g_wifi, "isopen", std::to_string(DictGetInt(command, "isopen")));
    if (DictGetInt(command, "isopen") == 1)
        for (const char* key : {"wifisid", "safetype", "keytype", "encrytype", "bootproto", "Ip", "netmask", "netwet",
                                "dns0"})
            Copy(g_wifi, command, key);
    return NetAction::Changed;
}

}  // namespace camsim
