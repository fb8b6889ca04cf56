// A peer's IPv4 address and port as one number. The receive path finds a
// peer's stream session by it, so a datagram's sender is never written out
// as text on the way; the text form is made only where one is needed.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>

#include <string>

#include "Utils/VYTypes.h"

struct VYPeerAddr {
    u64 key = 0;  // address (host order) << 16 | port

    static VYPeerAddr Of(const sockaddr_in& a) {
        VYPeerAddr p;
        p.key = static_cast<u64>(ntohl(a.sin_addr.s_addr)) << 16 | ntohs(a.sin_port);
        return p;
    }
    // Only the text form that Ip() gives back: other spellings of an
    // address have no number, as a received datagram never names them.
    static bool FromText(const std::string& ip, u16 port, VYPeerAddr& out) {
        in_addr a;
        if (inet_pton(AF_INET, ip.c_str(), &a) != 1) return false;
        out.key = static_cast<u64>(ntohl(a.s_addr)) << 16 | port;
        return out.Ip() == ip;
    }
    std::string Ip() const {
        in_addr a;
        a.s_addr = htonl(static_cast<u32>(key >> 16));
        char text[INET_ADDRSTRLEN] = {0};
        inet_ntop(AF_INET, &a, text, sizeof text);
        return text;
    }
    u16 Port() const { return static_cast<u16>(key & 0xFFFF); }
};
