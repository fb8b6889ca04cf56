/*
 * Turns host text into dotted IPv4 text with inet_pton, or with getaddrinfo limited to AF_INET.
 * The fallback settings are two globals guarded by one mutex, and VYTCPConnectAddress combines the
 * lookup with the fallback rule.
 */
#include "NetFactory/VYNetResolve.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/socket.h>

#include <mutex>

namespace {

std::mutex g_settingsLock;
std::string g_domainFragment;
std::string g_fallbackServer;

}  // namespace

bool VYIsDottedIPv4(const std::string& text) {
    in_addr address;
    // inet_pton returns 1 only for a valid dotted-decimal address, while 0 and -1 both mean false.
    return inet_pton(AF_INET, text.c_str(), &address) == 1;
}

std::string VYResolveIPv4(const std::string& host) {
    if (host.empty()) return std::string();
    // Dotted text is returned without a lookup.
    if (VYIsDottedIPv4(host)) return host;

    addrinfo hints;
    memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    // A failed lookup gives empty text, just as an empty host does.
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return std::string();
    std::string dotted;
    // Only the first entry that inet_ntop converts is kept.
    for (addrinfo* a = found; a; a = a->ai_next) {
        if (a->ai_family != AF_INET || a->ai_addr == nullptr) continue;
        char text[INET_ADDRSTRLEN] = {0};
        const sockaddr_in* in = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text))) {
            dotted = text;
            break;
        }
    }
    freeaddrinfo(found);
    return dotted;
}

bool VYIsUnusableAddress(const std::string& dotted) {
    return dotted.empty() || dotted == "0.0.0.0" || dotted == "255.255.255.255";
}

void VYSetServiceFallback(const std::string& domainFragment, const std::string& serverAddress) {
    std::lock_guard<std::mutex> lock(g_settingsLock);
    g_domainFragment = domainFragment;
    g_fallbackServer = serverAddress;
}

std::string VYServiceFallbackFor(const std::string& host) {
    std::lock_guard<std::mutex> lock(g_settingsLock);
    if (g_domainFragment.empty() || g_fallbackServer.empty()) return std::string();
    // The fragment may appear anywhere in host as a plain substring.
    if (host.find(g_domainFragment) == std::string::npos) return std::string();
    return g_fallbackServer;
}

std::string VYTCPConnectAddress(const std::string& host, bool& fallback) {
    const std::string dotted = VYResolveIPv4(host);
    // The flag is true whenever the address is unusable, even when no fallback applies and the
    // result is empty.
    fallback = VYIsUnusableAddress(dotted);
    return fallback ? VYServiceFallbackFor(host) : dotted;
}
