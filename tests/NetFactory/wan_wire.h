// WAN control packets written and read straight from their byte layout,
// apart from the project's own writers, so tests can check one against the
// other: u16 sequence, u16 red body (bits 4-15 the length), then the 9-byte
// head (byte 0: version bits 0-1, level 2-3, type 4-7; word at 1: index in
// bits 0-11; u16 head length; u32 sender id) and the payload. Little-endian.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <map>
#include <string>

namespace wanwire {

inline void Put16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

inline unsigned Get16(const std::string& in, size_t at) {
    return static_cast<unsigned char>(in[at]) | (static_cast<unsigned char>(in[at + 1]) << 8);
}

inline uint32_t Get32(const std::string& in, size_t at) {
    return Get16(in, at) | (static_cast<uint32_t>(Get16(in, at + 2)) << 16);
}

// The 9-byte head and the payload: what the receive path hands the control thread.
inline std::string HeadRun(unsigned type, unsigned index, uint32_t id, const std::string& payload = "",
                           unsigned version = 2) {
    std::string out;
    out.push_back(static_cast<char>((version & 3) | ((type & 0xF) << 4)));
    Put16(out, index & 0xFFF);
    Put16(out, 9 + payload.size());
    Put16(out, id & 0xFFFF);
    Put16(out, id >> 16);
    return out + payload;
}

// A whole datagram.
inline std::string Datagram(unsigned type, unsigned index, uint32_t id, const std::string& payload = "",
                            unsigned version = 2) {
    std::string out;
    Put16(out, 0);
    Put16(out, (13 + payload.size()) << 4);
    return out + HeadRun(type, index, id, payload, version);
}

struct Control {
    unsigned seq = 0;
    unsigned length = 0;  // from the red body
    unsigned version = 0;
    unsigned type = 0;
    unsigned index = 0;
    unsigned headLength = 0;
    uint32_t id = 0;
    std::string payload;
};

// False unless the datagram is one well-formed control packet whose length
// fields agree with its size.
inline bool Parse(const std::string& datagram, Control& out) {
    if (datagram.size() < 13) return false;
    out.seq = Get16(datagram, 0);
    out.length = Get16(datagram, 2) >> 4;
    const unsigned char b0 = static_cast<unsigned char>(datagram[4]);
    out.version = b0 & 3;
    out.type = b0 >> 4;
    out.index = Get16(datagram, 5) & 0xFFF;
    out.headLength = Get16(datagram, 7);
    out.id = Get32(datagram, 9);
    out.payload = datagram.substr(13);
    return out.seq == 0 && out.length == datagram.size() && out.headLength == datagram.size() - 4;
}

// A flat bencode dictionary of strings and integers (integers read as text).
inline std::map<std::string, std::string> Bdict(const std::string& text) {
    std::map<std::string, std::string> out;
    size_t at = 0;
    auto readString = [&](std::string& value) {
        const size_t colon = text.find(':', at);
        if (colon == std::string::npos) return false;
        const size_t n = std::stoul(text.substr(at, colon - at));
        if (colon + 1 + n > text.size()) return false;
        value = text.substr(colon + 1, n);
        at = colon + 1 + n;
        return true;
    };
    if (text.empty() || text[at++] != 'd') return out;
    while (at < text.size() && text[at] != 'e') {
        std::string key, value;
        if (!readString(key)) return {};
        if (text[at] == 'i') {
            const size_t end = text.find('e', at);
            if (end == std::string::npos) return {};
            value = text.substr(at + 1, end - at - 1);
            at = end + 1;
        } else if (!readString(value)) {
            return {};
        }
        out[key] = value;
    }
    return out;
}

}  // namespace wanwire
