/*
 * Implements the flat Dict functions on top of the bencode codec and adds the compact key=value
 * reader and writer. Parsing tries one whole bencode dictionary first, then falls back to compact
 * text, read recursively by readStatement and readStatements with one scratch string reused to
 * unescape each value. Compact writing takes two passes: compactLength checks every entry and sums
 * the exact length, then writeCompact fills the buffer relying on that length, so both must apply
 * the same escape rules. Setters copy through any_set_string and hand ownership to dict_store; the
 * converters move text between the two forms through a temporary Dict.
 */
#include "Utils/cpacket.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <charconv>
#include <string>

#include "Utils/VYDiag.h"
#include "Utils/VYLog.h"
#include "Utils/dict_detail.h"

using namespace vy_dict;

namespace {

// Compact keys of 1 to 95 bytes are stored; values hold at most 4096 bytes
// after unescaping (longer ones fail the text).
const size_t kMaxCompactKey = 95;
const size_t kMaxCompactValue = 4096;

// One static byte that DictGetStr returns for every non-string kind, so all such calls return the
// same pointer.
char g_emptyText[1] = {'\0'};

bool isSeparator(char c) { return c == ';' || c == '='; }

// Backslashes directly before `at`, counted back no further than `from`.
size_t backslashesBefore(const char* from, const char* at) {
    size_t n = 0;
    // Stops at from, so a run outside the range is never counted; for "x\\\\;" (two backslashes) n
    // is 2, which is even, so the ";" is a real separator.
    while (at > from && at[-1] == '\\') {
        --at;
        ++n;
    }
    return n;
}

// First ";" or "=" in [from, end) not escaped by an odd run of backslashes.
const char* findSeparator(const char* from, const char* end) {
    // Example: in "a\;b=1;" the first ";" follows one backslash and is skipped, so the key is
    // "a\;b", backslash kept, because keys are copied raw.
    for (const char* p = from; p < end; ++p)
        if (isSeparator(*p) && backslashesBefore(from, p) % 2 == 0) return p;
    return nullptr;
}

bool startsWith(const char* p, const char* end, const char* word, size_t n) {
    return static_cast<size_t>(end - p) >= n && memcmp(p, word, n) == 0;
}

// "^", any number of "zuzu", then "equal" or "scolon" stand for "=" and ";";
// a "^" followed by anything else stays (its fillers are dropped).
bool unescapeValue(const char* p, const char* end, std::string* out) {
    out->clear();
    while (p < end) {
        if (*p != '^') {
            out->push_back(*p++);
        } else {
            ++p;
            while (startsWith(p, end, "zuzu", 4)) p += 4;
            if (startsWith(p, end, "equal", 5)) {
                out->push_back('=');
                p += 5;
            } else if (startsWith(p, end, "scolon", 6)) {
                out->push_back(';');
                p += 6;
            } else {
                out->push_back('^');
            }
        }
        // Checked after every step, so a value fails as soon as it reaches 4097 bytes instead of
        // being built in full first.
        if (out->size() > kMaxCompactValue) return false;
    }
    return true;
}

struct StatementsResult {
    const char* stop;  // where reading stopped
    bool failed;       // a statement failed there
    int count;         // statements read
};

StatementsResult readStatements(Dict* dict, const char* p, const char* end, int depth, std::string* scratch);

// One statement at s: key=value; or key=statements;. Returns the position
// after it, or null.
const char* readStatement(Dict* dict, const char* s, const char* end, int depth, std::string* scratch) {
    const char* eq = findSeparator(s, end);
    if (!eq || *eq == ';') return nullptr;
    // The next separator decides the form: ";" ends a plain value, while "=" means the value is
    // itself statements, as in "b=x=2;;".
    const char* next = findSeparator(eq + 1, end);
    if (!next) return nullptr;

    const size_t keyLength = static_cast<size_t>(eq - s);
    // An empty or over-long key is not stored, but its text is still consumed so reading can go
    // on.
    const bool keyOk = keyLength >= 1 && keyLength <= kMaxCompactKey;
    char key[kMaxCompactKey + 1];
    if (keyOk) {
        memcpy(key, s, keyLength);
        key[keyLength] = '\0';
    } else {
        VYPeerDiag("Key too long: ", s, keyLength);
    }

    if (*next == ';') {
        // Unescaped even when the key is bad, so an over-long value still fails the whole text.
        if (!unescapeValue(eq + 1, next, scratch)) return nullptr;
        if (keyOk) {
            Any value;
            // dict_store takes ownership of the copied string and frees it if it fails.
            if (!any_set_string(&value, scratch->data(), scratch->size()) || !dict_store(dict, key, &value))
                return nullptr;
        }
        return next + 1;
    }

    // readCompact starts at depth 1, so together with this check statement groups nest at most
    // DICT_MAX_DEPTH levels, the outermost included.
    if (depth >= DICT_MAX_DEPTH) return nullptr;
    Dict* target = dict;  // a bad key's inner statements go to the enclosing dictionary
    if (keyOk) {
        Any nested;
        nested.kind = ANY_DICT;
        nested.dict = Dict{0, nullptr};
        // An empty dictionary is stored first and filled in place through the returned pointer;
        // inner statements go only into it, so dict's entries are not touched meanwhile.
        Any* stored = dict_store(dict, key, &nested);
        if (!stored) return nullptr;
        target = &stored->dict;
    }
    const StatementsResult inner = readStatements(target, eq + 1, end, depth + 1, scratch);
    // A nested group needs at least one statement and its own closing ";" inside the range:
    // "b=x=2;;" passes, while "b=x=2;" ends at end and fails.
    if (inner.failed || inner.count == 0 || inner.stop >= end) return nullptr;
    return inner.stop + 1;  // past the closing ";"
}

StatementsResult readStatements(Dict* dict, const char* p, const char* end, int depth, std::string* scratch) {
    StatementsResult r{p, false, 0};
    // A ";" here closes a nested group; at top level it leaves stop before end, which readCompact
    // rejects.
    while (r.stop < end && *r.stop != ';') {
        const char* next = readStatement(dict, r.stop, end, depth, scratch);
        if (!next) {
            r.failed = true;
            break;
        }
        r.stop = next;
        ++r.count;
    }
    return r;
}

// Reads the whole of [p, end) as compact text into an empty dict; on
// failure dict is emptied.
bool readCompact(Dict* dict, const char* p, const char* end) {
    std::string scratch;
    const StatementsResult r = readStatements(dict, p, end, 1, &scratch);
    // The whole range must be consumed: "a=1;;" stops at the second ";" and fails.
    if (!r.failed && r.stop == end) return true;
    destroy_dict(dict);
    return false;
}

bool endsInOddBackslashes(const char* s, size_t n) { return backslashesBefore(s, s + n) % 2 == 1; }

// A "^" before "zuzu", "equal" or "scolon" would be read as an escape.
bool hasEscapeLookalike(const char* s, size_t n) {
    const char* end = s + n;
    for (const char* p = s; p < end; ++p) {
        if (*p != '^') continue;
        // The writer turns "=" into "^equal", but a literal "^equal" already in the value would
        // read back as "=".
        if (startsWith(p + 1, end, "zuzu", 4) || startsWith(p + 1, end, "equal", 5) ||
            startsWith(p + 1, end, "scolon", 6))
            return true;
    }
    return false;
}

// Length of the compact text, or false when the dictionary cannot be written.
bool compactLength(const Dict* dict, size_t* length, bool report) {
    size_t total = 0;
    for (u32 i = 0; i < dict->count; ++i) {
        const DictEntry& e = dict->entries[i];
        const size_t keyLength = strlen(e.key);
        // Keys are written unescaped, so "=" or ";" would split them and an odd trailing backslash
        // would escape the "=" written after it.
        if (strpbrk(e.key, "=;") || endsInOddBackslashes(e.key, keyLength)) {
            LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "Encode old fail: bad key\n");
            return false;
        }
        // Integer digits fit 16 bytes; the longest i32, "-2147483648", takes 11.
        total += keyLength + 2;  // "=" and ";"
        if (e.value.kind == ANY_INT) {
            char digits[16];
            total += static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, e.value.integer).ptr - digits);
        } else if (e.value.kind == ANY_STR) {
            const char* v = e.value.str.bytes;
            // strnlen stops at an embedded NUL, so later bytes are neither counted nor written;
            // writeCompact uses the same rule.
            const size_t n = strnlen(v, e.value.str.length);
            if (endsInOddBackslashes(v, n) || hasEscapeLookalike(v, n)) {
                LOG_Print(LOG_LEVEL_ERROR, __FILE__, __func__, __LINE__, "Encode old fail: bad value\n");
                return false;
            }
            total += n;
            // "=" grows to six bytes and ";" to seven: "a=b" counts 3 + 5 = 8, written as
            // "a^equalb".
            for (size_t k = 0; k < n; ++k) total += v[k] == '=' ? 5 : v[k] == ';' ? 6 : 0;
        } else {
            // DictEncodedSizeOld passes false, so size queries log nothing for lists or
            // dictionaries, though bad keys and values still log.
            if (report) {
                const std::string kind = std::to_string(static_cast<int>(e.value.kind));
                VYPeerDiag("Encode old fail: value type=", kind.data(), kind.size());
            }
            return false;
        }
    }
    *length = total;
    return true;
}

// Expects an entry list that compactLength accepted (only integers and strings) with room for that
// length plus the NUL written at end.
void writeCompact(char* p, char* end, const Dict* dict) {
    for (u32 i = 0; i < dict->count; ++i) {
        const DictEntry& e = dict->entries[i];
        const size_t keyLength = strlen(e.key);
        memcpy(p, e.key, keyLength);
        p += keyLength;
        *p++ = '=';
        if (e.value.kind == ANY_INT) {
            p = std::to_chars(p, end, e.value.integer).ptr;
        } else {
            const char* v = e.value.str.bytes;
            const size_t n = strnlen(v, e.value.str.length);
            for (size_t k = 0; k < n; ++k) {
                if (v[k] == '=') {
                    memcpy(p, "^equal", 6);
                    p += 6;
                } else if (v[k] == ';') {
                    memcpy(p, "^scolon", 7);
                    p += 7;
                } else {
                    *p++ = v[k];
                }
            }
        }
        *p++ = ';';
    }
    *p = '\0';
}

}  // namespace

Dict* DictAssign(Dict* dict, const char* text, size_t length) {
    if (!dict) return nullptr;
    // Emptied first, so on every failure the Dict is left empty.
    destroy_dict(dict);
    if (!text) length = 0;
    while (length > 0 && text[length - 1] == '\0') --length;
    if (length == 0) return dict;
    const char* end = text + length;
    // Bencode counts only when it uses the whole range; otherwise the Dict is emptied again before
    // compact reading.
    if (decode_dict(dict, text, end) == end) return dict;
    destroy_dict(dict);
    return readCompact(dict, text, end) ? dict : nullptr;
}

Dict* DictCreate(const char* text, size_t length) {
    Dict* dict = static_cast<Dict*>(calloc(1, sizeof(Dict)));
    // The DictAssign result is ignored, so unparsable text still yields an empty Dict; null comes
    // only from calloc.
    if (dict && text) DictAssign(dict, text, length);
    return dict;
}

Dict* DictUpdate(Dict* dict, const char* text, size_t length) {
    if (!dict) return nullptr;
    Dict parsed{0, nullptr};
    // Parsed into a temporary, so dict stays untouched when the text fails.
    if (!DictAssign(&parsed, text, length)) return nullptr;
    Dict* result = dict_add(dict, &parsed);
    destroy_dict(&parsed);
    return result;
}

void DictDestroy(Dict* dict) {
    if (!dict) return;
    destroy_dict(dict);
    free(dict);
}

char* DictSetStr(Dict* dict, const char* key, const char* text) {
    // Empty keys are refused here; they enter a Dict only from bencode text.
    if (!dict || !key || !*key || !text) return nullptr;
    Any value;
    if (!any_set_string(&value, text, strlen(text))) return nullptr;
    Any* stored = dict_store(dict, key, &value);
    return stored ? stored->str.bytes : nullptr;
}

int DictSetInt(Dict* dict, const char* key, int value) {
    char text[16];
    // Stored as a string, not ANY_INT; DictGetInt reads it back with read_c_int.
    snprintf(text, sizeof text, "%d", value);
    return DictSetStr(dict, key, text) ? 1 : 0;
}

char* DictGetStr(Dict* dict, const char* key) {
    Any* value = dict_get(dict, key);
    if (!value) return nullptr;
    return value->kind == ANY_STR ? value->str.bytes : g_emptyText;
}

int DictGetInt(Dict* dict, const char* key) {
    const Any* value = dict_get(dict, key);
    if (!value) return 0;
    if (value->kind == ANY_INT) return value->integer;
    // Strings read like strtol: "12abc" gives 12, "abc" gives 0.
    if (value->kind == ANY_STR) return read_c_int(value->str.bytes, value->str.bytes + value->str.length);
    return 0;
}

void DictDeleteKey(Dict* dict, const char* key) { dict_delete(dict, key); }

// The +1 is the NUL that DictEncode writes after the text.
u32 DictEncodedSize(Dict* dict) { return dict ? dict_sum_encoded_size(dict) + 1 : 0; }

int DictEncode(char* buffer, size_t size, Dict* dict) {
    if (!buffer || !dict) return 0;
    const int length = encode_dict(buffer, size, dict);
    // encode_dict succeeds only when one more byte fits, so this NUL stays inside size.
    if (length > 0) buffer[length] = '\0';
    return length;
}

int DictEncodeAlloc(char** result, Dict* dict) {
    if (!result || !dict) return 0;
    const u32 size = DictEncodedSize(dict);
    char* buffer = static_cast<char*>(malloc(size));
    // The size from DictEncodedSize always leaves room for the text and its NUL.
    const int length = buffer ? DictEncode(buffer, size, dict) : 0;
    if (length == 0) {
        free(buffer);
        *result = nullptr;
        return 0;
    }
    *result = buffer;
    return length;
}

void DictEncodeFree(char* buffer) { free(buffer); }

int DictEncodeOld(char* buffer, size_t size, Dict* dict) {
    if (!buffer || !dict) return 0;
    size_t length;
    // length + 1 leaves room for the NUL, and the INT32_MAX bound keeps the int return exact; an
    // empty Dict writes only the NUL and returns 0, as failure does.
    if (!compactLength(dict, &length, true) || length + 1 > size || length > INT32_MAX) return 0;
    writeCompact(buffer, buffer + length, dict);
    return static_cast<int>(length);
}

u32 DictEncodedSizeOld(Dict* dict) {
    size_t length;
    // length + 1 must still fit in a u32.
    if (!dict || !compactLength(dict, &length, false) || length >= UINT32_MAX) return 0;
    return static_cast<u32>(length + 1);
}

Any* DictFindKey(Dict* dict, const char* key) { return dict_get(dict, key); }

Dict* DictGetDict(Dict* dict, const char* key) {
    Any* value = dict_get(dict, key);
    return value && value->kind == ANY_DICT ? &value->dict : nullptr;
}

const char* DictGetStrEx(Dict* dict, const char* key, const char* fallback) {
    const char* text = DictGetStr(dict, key);
    return text ? text : fallback;
}

Dict* DictSetDict(Dict* dict, const char* key, const Dict* source) {
    if (!dict || !key || !*key) return nullptr;
    Any nested;
    nested.kind = ANY_DICT;
    nested.dict = Dict{0, nullptr};
    // Copied first: source may live under the key being replaced.
    if (source && !copy_dict(&nested.dict, source)) return nullptr;
    Any* stored = dict_store(dict, key, &nested);
    return stored ? &stored->dict : nullptr;
}

Dict* DictNewDict(Dict* dict, const char* key) { return DictSetDict(dict, key, nullptr); }

bool DictIsEmpty(Dict* dict) { return !dict || dict->count == 0; }

int bencode_conv_old(char* out, size_t size, const char* text) {
    if (!out || !text) return 0;
    Dict dict{0, nullptr};
    int length = 0;
    // Only compact text is accepted here, read up to the first NUL.
    if (readCompact(&dict, text, text + strlen(text))) length = DictEncode(out, size, &dict);
    destroy_dict(&dict);
    return length;
}

int compact_conv_bencode(char* out, size_t size, const char* data, size_t length) {
    if (!out || !data) return 0;
    while (length > 0 && data[length - 1] == '\0') --length;
    Dict dict{0, nullptr};
    int written = 0;
    // decode_dict returns start on failure, which equals the end of an empty range, so length > 0
    // tells empty input from success.
    if (decode_dict(&dict, data, data + length) == data + length && length > 0)
        written = DictEncodeOld(out, size, &dict);
    destroy_dict(&dict);
    return written;
}
