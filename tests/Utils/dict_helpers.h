// Small owners and printers for Dict in tests.
#pragma once

#include <memory>
#include <string>

#include "Utils/cpacket.h"

using DictPtr = std::unique_ptr<Dict, void (*)(Dict*)>;

inline DictPtr NewDict() { return DictPtr(DictCreate(nullptr, 0), &DictDestroy); }

inline DictPtr ParseDict(const std::string& text) {
    return DictPtr(DictCreate(text.data(), text.size()), &DictDestroy);
}

inline std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The bencode text of d; empty when it cannot be written.
inline std::string Bencode(Dict* d) {
    std::string out(DictEncodedSize(d), '\0');
    const int n = DictEncode(&out[0], out.size(), d);
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

// The compact text of d; empty when it cannot be written.
inline std::string Compact(Dict* d) {
    std::string out(DictEncodedSizeOld(d) + 1, '\0');
    const int n = DictEncodeOld(&out[0], out.size(), d);
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}
