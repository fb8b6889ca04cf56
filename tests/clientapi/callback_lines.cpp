/*
 * Turns each GUI callback into one line printed through Say, built the same way whichever API
 * implementation calls it. Every text passes through Shown, which writes bytes below 0x20, 0x7f
 * and backslash as \xNN, so one callback stays on one line. Password values are first replaced by
 * "md5:" and their hash. SecretsHidden picks the form by the first byte: bencoded dictionary or
 * "key=value;" settings text. Buffer adds the readable length of a WAN text only in ASan builds.
 */
#include "callback_lines.h"

#include <stdio.h>
#include <string.h>

#include "Utils/cpacket.h"
#include "Utils/md5.h"
#include "support/say.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports ASan through __has_feature and GCC through __SANITIZE_ADDRESS__; either one turns
// on the same macro.
#define CALLBACK_LINES_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CALLBACK_LINES_ASAN 1
#endif
#ifdef CALLBACK_LINES_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace callback_lines {

namespace {

std::string Md5(const std::string& value) {
    // Zeroed so the text handed to std::string ends in a terminator.
    char out[33] = {0};
    VYMakeMD5(value.data(), static_cast<int>(value.size()), out);
    return std::string("md5:") + out;
}

std::string Shown(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        // Backslash is escaped as well, so a "\x41" in the output can only come from an escape:
        // "a\tb" prints as a\x09b, and a literal backslash as \x5c.
        if (c < 0x20 || c == 0x7f || c == '\\') {
            char hex[5];
            snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string Text(const char* text) { return text ? Shown(text) : "(null)"; }
std::string Secret(const char* text) { return text ? Shown(SecretsHidden(text)) : "(null)"; }

// " [buffer N]" when fewer than `length` bytes from the text's start may be
// read (only ASan builds can tell; elsewhere nothing).
std::string Buffer(const char* text, int length) {
    // Nothing to check when the length fits within the text and its terminator: "abc" with length
    // 4 gives 4 <= 4 and prints nothing.
    if (!text || length <= 0 || static_cast<size_t>(length) <= strlen(text) + 1) return "";
#ifdef CALLBACK_LINES_ASAN
    // The address of the first poisoned byte, minus the text's start, is N, the count of bytes
    // that may be read.
    const void* bad = __asan_region_is_poisoned(const_cast<char*>(text), static_cast<size_t>(length));
    return bad ? " [buffer " + std::to_string(static_cast<const char*>(bad) - text) + "]" : "";
#else
    return "";
#endif
}

}  // namespace

std::string SecretsHidden(const char* text) {
    std::string out = text;
    // A leading 'd' is taken as a bencoded dictionary; if it has no "Psw", the text is returned
    // unchanged.
    if (!out.empty() && out[0] == 'd') {
        Dict* dict = DictCreate(out.data(), out.size());
        if (const char* psw = DictGetStr(dict, "Psw")) {
            DictSetStr(dict, "Psw", Md5(psw).c_str());
            char* encoded = nullptr;
            int n = DictEncodeAlloc(&encoded, dict);
            if (n > 0) out.assign(encoded, static_cast<size_t>(n));
            DictEncodeFree(encoded);
        }
        DictDestroy(dict);
        return out;
    }
    for (const char* key : {"pwd=", "ftppswd="}) {
        size_t at = out.find(key);
        // A key counts only at the text's start or right after ';', so "oldpwd=1" is not treated
        // as a password item.
        if (at != 0 && at != std::string::npos && out[at - 1] != ';') continue;
        if (at == std::string::npos) continue;
        size_t start = at + strlen(key);
        size_t end = out.find(';', start);
        // The value runs to the next ';' or the end: in "u=a;pwd=xy;p=1" the key sits at 4, the
        // value at 8..10, and "xy" becomes its md5 text.
        if (end == std::string::npos) end = out.size();
        out.replace(start, end - start, Md5(out.substr(start, end - start)));
    }
    return out;
}

// The audio argument goes through SecretsHidden, since it can carry a settings text with
// passwords.
void Lan(void*, const char* devid, const char* video, int handle, int count, int status, const char* audio) {
    Say("LANDEV %s %s %d %d %d %s", Text(devid).c_str(), Text(video).c_str(), handle, count, status,
        Secret(audio).c_str());
}

void Wan(void*, int code, char* text, int length) {
    // The WAN text is hashed like an answer, and its declared length is checked against the bytes
    // that may really be read.
    Say("WAN %d %s %d%s", code, Secret(text).c_str(), length, Buffer(text, length).c_str());
}

void Wifi(void*, const char* list, int count) { Say("WIFI %s %d", Text(list).c_str(), count); }

void Alarm(void*, int code, const char* devid, int a, int b) {
    Say("ALARM %d %s %d %d", code, Text(devid).c_str(), a, b);
}

void SdFile(void*, int code, char* entry, int remaining) {
    Say("SDFILE %d %s %d", code, Text(entry).c_str(), remaining);
}

}  // namespace callback_lines
