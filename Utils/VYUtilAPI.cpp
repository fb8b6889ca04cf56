/*
 * Holds process-wide helpers: a monotonic millisecond clock, a sleep that resumes after signals, a
 * per-thread date text, two scrambler keys in relaxed atomics, a one-byte XOR scrambler, token
 * packing, and a key=value settings file that conf_set rewrites through a temporary file renamed
 * over the original.
 */
#include "Utils/VYUtilAPI.h"

#include <ctype.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include <string>

namespace {

int g_linkKey = VY_LINK_KEY_DEFAULT;
int g_textKey = VY_TEXT_KEY_DEFAULT;

// Relaxed atomics let any thread read or set a key without a lock or a torn value; they order
// nothing else.
int loadKey(const int* key) { return __atomic_load_n(key, __ATOMIC_RELAXED); }
void storeKey(int* key, int value) { __atomic_store_n(key, value, __ATOMIC_RELAXED); }

// Settings-file lines are read in pieces of at most this many bytes.
const int kConfLineBytes = 512;

size_t stripTrailingSpace(char* line) {
    size_t n = strlen(line);
    while (n > 0 && isspace(static_cast<unsigned char>(line[n - 1]))) line[--n] = '\0';
    return n;
}

// Offset of the byte after key"=" when the line (after leading white space)
// starts with it; 0 when it does not match.
size_t matchKey(const char* line, const char* key) {
    size_t pos = 0;
    while (line[pos] && isspace(static_cast<unsigned char>(line[pos]))) ++pos;
    const size_t keyLen = strlen(key);
    // The key must meet '=' directly: port matches neither portal=1 nor port =1, and a match
    // returns at least 1.
    if (strncmp(line + pos, key, keyLen) != 0 || line[pos + keyLen] != '=') return 0;
    return pos + keyLen + 1;
}

}  // namespace

u64 VYMSGetTick(void) {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // For example, 12 s and 345678901 ns give 12345 ms.
    return static_cast<u64>(ts.tv_sec) * 1000u + static_cast<u64>(ts.tv_nsec) / 1000000u;
}

void VYSleep(int ms) {
    if (ms <= 0) return;
    timespec left;
    left.tv_sec = ms / 1000;
    left.tv_nsec = static_cast<long>(ms % 1000) * 1000000L;
    // nanosleep stores the time still left in left, so after a signal interruption only the rest
    // is slept.
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

const char* VYGetNow(void) {
    static thread_local char text[80];  // room for any int fields
    const time_t now = time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
             local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

int VYGetLinkKey(void) { return loadKey(&g_linkKey); }
void VYSetLinkKey(int key) { storeKey(&g_linkKey, key); }
int VYGetTextKey(void) { return loadKey(&g_textKey); }
void VYSetTextKey(int key) { storeKey(&g_textKey, key); }

char* EncodeBuf(char* buffer, int length, int key, u16 mode) {
    // One-byte XOR undoes itself, so DecodeBuf just calls this; key 0x15A uses 0x5A and turns 'A'
    // (0x41) into 0x1B.
    if (mode < 2 || !buffer || length <= 0) return buffer;
    const char k = static_cast<char>(key & 0xFF);
    for (int i = 0; i < length; ++i) buffer[i] = static_cast<char>(buffer[i] ^ k);
    return buffer;
}

char* DecodeBuf(char* buffer, int length, int key, u16 mode) { return EncodeBuf(buffer, length, key, mode); }

char* EncodeStr(char* text) {
    if (!text) return text;
    // DecodeStr also uses strlen, so the text comes back whole only if no byte equalled the key's
    // low byte and became NUL.
    return EncodeBuf(text, static_cast<int>(strlen(text)), VYGetTextKey(), 2);
}

char* DecodeStr(char* text) {
    if (!text) return text;
    return DecodeBuf(text, static_cast<int>(strlen(text)), VYGetTextKey(), 2);
}

u32 VYMakeTokenID(int high, int low) {
    // high is unmasked, so only its low 16 bits survive: high 3 and low 7 give 196615, which
    // VYGetHPid and VYGetLPid split back into 3 and 7.
    return static_cast<u32>(high) * 65536u + (static_cast<u32>(low) & 0xFFFFu);
}

u16 VYGetHPid(u32 token) { return static_cast<u16>(token >> 16); }
u16 VYGetLPid(u32 token) { return static_cast<u16>(token & 0xFFFFu); }

char* conf_get(const char* path, const char* key, char* buffer, size_t size) {
    if (!path || !key || !buffer || size == 0) return nullptr;
    FILE* f = fopen(path, "r");
    if (!f) return nullptr;
    char line[kConfLineBytes];
    char* result = nullptr;
    while (fgets(line, sizeof line, f)) {
        stripTrailingSpace(line);
        const size_t value = matchKey(line, key);
        if (value == 0) continue;
        // With size 4 and value 12345 the result is 123, leaving room for the NUL.
        const size_t n = strnlen(line + value, size - 1);
        memcpy(buffer, line + value, n);
        buffer[n] = '\0';
        result = buffer;
        break;
    }
    fclose(f);
    return result;
}

int conf_get_int(const char* path, const char* key) {
    char value[64];
    // Gives 0 for a missing key just as for 0 or text without digits; values over 63 bytes are
    // cut.
    if (!conf_get(path, key, value, sizeof value)) return 0;
    return atoi(value);
}

const char* conf_set(const char* path, const char* key, const char* value) {
    if (!path || !key) return nullptr;
    // The whole name, never cut: a cut name could be the file itself.
    const std::string temp = std::string(path) + "_" + std::to_string(static_cast<long long>(time(nullptr)));
    FILE* out = fopen(temp.c_str(), "w");
    if (!out) return nullptr;
    bool matched = false;
    // A file that does not open counts as empty, so only the new line is written.
    if (FILE* in = fopen(path, "r")) {
        char line[kConfLineBytes];
        while (fgets(line, sizeof line, in)) {
            stripTrailingSpace(line);
            const size_t valueAt = matchKey(line, key);
            if (valueAt == 0) {
                fprintf(out, "%s\n", line);
                continue;
            }
            matched = true;
            // Keeps the text through '=', indentation included; each matching line is replaced,
            // and a null value drops them all.
            if (value) fprintf(out, "%.*s%s\n", static_cast<int>(valueAt), line, value);
        }
        fclose(in);
    }
    if (!matched && value) fprintf(out, "%s=%s\n", key, value);
    // Read before fclose ends the stream; on any failure the temporary file is removed and path
    // stays as it was.
    const bool written = !ferror(out);
    if (fclose(out) != 0 || !written || rename(temp.c_str(), path) != 0) {
        remove(temp.c_str());
        return nullptr;
    }
    return path;
}

const char* conf_set_int(const char* path, const char* key, int value) {
    char text[16];
    snprintf(text, sizeof text, "%d", value);
    return conf_set(path, key, text);
}

int StartWifiAP(void) { return 0; }
int ScanWifiAP(void) { return 0; }
int GetWifiStatus(void) { return 0; }
int InitWifiAP(void) { return 0; }
void StopWifi(void) {}
