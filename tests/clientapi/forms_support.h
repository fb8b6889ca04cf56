#pragma once
// What the forms programs share: the hex dump of a sent message, a Dict
// turned into its bencode text, and a generous wait on the fake network.
#include <chrono>
#include <string>
#include <thread>

#include "Utils/cpacket.h"

namespace forms {

inline std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Takes the Dict over: it is destroyed here.
inline std::string Bencode(Dict* dict) {
    char* text = nullptr;
    int n = DictEncodeAlloc(&text, dict);
    std::string out(text ? text : "", n > 0 ? static_cast<size_t>(n) : 0);
    DictEncodeFree(text);
    DictDestroy(dict);
    return out;
}

inline bool Wait(bool (*ready)()) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

}  // namespace forms
