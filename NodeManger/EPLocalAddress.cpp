/*
 * Reads the host's IPv4 interfaces through getifaddrs, tests a dotted address against the private
 * ranges by masking its value in host byte order, and builds a wildcard host record for a given
 * port and protocol.
 */
#include "NodeManger/EPLocalAddress.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <stdint.h>

int CollectLocalAddresses(std::vector<std::string>& out) {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return -1;
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET) continue;
        if (!(entry->ifa_flags & IFF_UP) || (entry->ifa_flags & IFF_LOOPBACK)) continue;
        char text[INET_ADDRSTRLEN] = {};
        const sockaddr_in* in = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
        if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text))) out.emplace_back(text);
    }
    // The list is freed only after each address has been copied out as text, since the entries
    // point into it.
    freeifaddrs(list);
    return 0;
}

bool IsLanIP(const std::string& text) {
    // inet_addr gives all ones for a text it cannot read, which is no LAN.
    uint32_t address = ntohl(inet_addr(text.c_str()));
    return (address & 0xFF000000u) == 0x0A000000u || (address & 0xFFFF0000u) == 0xAC100000u ||
           (address & 0xFFFF0000u) == 0xC0A80000u;
}

_VYHOSTInfo AnyAddress(u16 port, u16 protocol) {
    _VYHOSTInfo host;
    host.SetHost("0.0.0.0");
    host.port = port;
    host.protocol = protocol;
    return host;
}
