#include "Utils/bencode.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <charconv>

#include "Utils/dict_detail.h"

namespace vy_dict {
namespace {

// Arrays of entries and list values grow by this many slots.
const u32 kGrowStep = 8;

template <class T>
bool growFor(T** array, u32 count) {
    if (count % kGrowStep != 0) return true;
    if (count > UINT32_MAX - kGrowStep) return false;
    void* p = realloc(*array, (static_cast<size_t>(count) + kGrowStep) * sizeof(T));
    if (!p) return false;
    *array = static_cast<T*>(p);
    return true;
}

void freeEntries(Dict* dict) {
    for (u32 i = 0; i < dict->count; ++i) {
        free(dict->entries[i].key);
        any_free(&dict->entries[i].value);
    }
    free(dict->entries);
    dict->entries = nullptr;
    dict->count = 0;
}

void freeList(List* list) {
    for (u32 i = 0; i < list->count; ++i) any_free(&list->values[i]);
    free(list->values);
    list->values = nullptr;
    list->count = 0;
}

// Appends a value to a list, taking ownership; frees it on failure.
bool listAppend(List* list, Any* value) {
    if (!growFor(&list->values, list->count)) {
        any_free(value);
        return false;
    }
    list->values[list->count++] = *value;
    return true;
}

// Copies every entry of source (whose keys are unique) onto the end of an
// empty dst.
bool copyEntries(Dict* dst, const Dict* source) {
    for (u32 i = 0; i < source->count; ++i) {
        Any value;
        if (!any_copy(&value, &source->entries[i].value)) return false;
        char* key = strdup(source->entries[i].key);
        if (!key || !growFor(&dst->entries, dst->count)) {
            free(key);
            any_free(&value);
            return false;
        }
        dst->entries[dst->count].key = key;
        dst->entries[dst->count].value = value;
        ++dst->count;
    }
    return true;
}

// Sets every entry of source into target in order, moving the values; source
// is left empty.
bool moveEntries(Dict* target, Dict* source) {
    bool ok = true;
    for (u32 i = 0; i < source->count; ++i) {
        if (ok && !dict_store(target, source->entries[i].key, &source->entries[i].value))
            ok = false;
        else if (!ok)
            any_free(&source->entries[i].value);
        free(source->entries[i].key);
    }
    free(source->entries);
    source->entries = nullptr;
    source->count = 0;
    return ok;
}

// ---- size and writer ----

u64 decimalDigits(u64 v) {
    u64 n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

u64 intTextLength(i32 v) {
    return v < 0 ? 1 + decimalDigits(static_cast<u64>(-static_cast<i64>(v))) : decimalDigits(static_cast<u64>(v));
}

u64 stringSize(u64 length) { return decimalDigits(length) + 1 + length; }

u64 dictSize(const Dict* dict, bool* ok);

u64 anySize(const Any* value, bool* ok) {
    switch (value->kind) {
    case ANY_INT: return intTextLength(value->integer) + 2;
    case ANY_STR: return stringSize(value->str.length);
    case ANY_LIST: {
        u64 size = 2;
        for (u32 i = 0; i < value->list.count; ++i) size += anySize(&value->list.values[i], ok);
        return size;
    }
    case ANY_DICT: return dictSize(&value->dict, ok);
    default: *ok = false; return 0;
    }
}

u64 dictSize(const Dict* dict, bool* ok) {
    u64 size = 2;
    for (u32 i = 0; i < dict->count; ++i) {
        const DictEntry& e = dict->entries[i];
        if (e.key[0] == '\0') continue;
        size += stringSize(strlen(e.key)) + anySize(&e.value, ok);
    }
    return size;
}

// Writes into a buffer whose room was checked by the exact size above.
struct Writer {
    char* p;
    char* end;

    void byte(char c) { *p++ = c; }
    void bytes(const char* s, size_t n) {
        memcpy(p, s, n);
        p += n;
    }
    template <class N>
    void number(N v) {
        p = std::to_chars(p, end, v).ptr;
    }
    void string(const char* s, size_t n) {
        number(static_cast<u64>(n));
        byte(':');
        bytes(s, n);
    }
    void any(const Any* value) {
        switch (value->kind) {
        case ANY_INT:
            byte('i');
            number(value->integer);
            byte('e');
            break;
        case ANY_STR: string(value->str.bytes, value->str.length); break;
        case ANY_LIST:
            byte('l');
            for (u32 i = 0; i < value->list.count; ++i) any(&value->list.values[i]);
            byte('e');
            break;
        case ANY_DICT: dict(&value->dict); break;
        default: break;  // refused by the size pass
        }
    }
    void dict(const Dict* d) {
        byte('d');
        for (u32 i = 0; i < d->count; ++i) {
            const DictEntry& e = d->entries[i];
            if (e.key[0] == '\0') continue;
            string(e.key, strlen(e.key));
            any(&e.value);
        }
        byte('e');
    }
};

// ---- reader ----

bool isCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A length-prefixed string at p: its bytes and the position after them, or
// null when there is no ':', the length is negative, runs past the end or
// exceeds maxLength.
const char* readString(const char* p, const char* end, size_t maxLength, const char** bytes, size_t* length) {
    const char* colon = static_cast<const char*>(memchr(p, ':', static_cast<size_t>(end - p)));
    if (!colon) return nullptr;
    const int n = read_c_int(p, colon);
    if (n < 0) return nullptr;
    const size_t len = static_cast<size_t>(n);
    if (len > static_cast<size_t>(end - (colon + 1)) || len > maxLength) return nullptr;
    *bytes = colon + 1;
    *length = len;
    return colon + 1 + len;
}

const char* readDict(Dict* dict, const char* p, const char* end, int depth);

// One value at p into *out (owned by the caller on success; freed here on
// failure). Returns the position after it or null.
const char* readValue(Any* out, const char* p, const char* end, int depth) {
    out->kind = ANY_NONE;
    if (p >= end) return nullptr;
    switch (*p) {
    case 'd': {
        if (depth >= DICT_MAX_DEPTH) return nullptr;
        out->kind = ANY_DICT;
        out->dict = Dict{0, nullptr};
        const char* next = readDict(&out->dict, p, end, depth + 1);
        if (!next) any_free(out);
        return next;
    }
    case 'i': {
        const char* e = static_cast<const char*>(memchr(p + 1, 'e', static_cast<size_t>(end - (p + 1))));
        if (!e) return nullptr;
        out->kind = ANY_INT;
        out->integer = read_c_int(p + 1, e);
        return e + 1;
    }
    case 'l': {
        if (depth >= DICT_MAX_DEPTH) return nullptr;
        List list{0, nullptr};
        const char* q = p + 1;
        while (q < end && *q != 'e') {
            Any item;
            q = readValue(&item, q, end, depth + 1);
            if (!q || !listAppend(&list, &item)) {
                freeList(&list);
                return nullptr;
            }
        }
        if (q >= end) {
            freeList(&list);
            return nullptr;
        }
        out->kind = ANY_LIST;
        out->list = list;
        return q + 1;
    }
    default: {
        const char* bytes;
        size_t length;
        const char* next = readString(p, end, SIZE_MAX, &bytes, &length);
        if (!next || !any_set_string(out, bytes, length)) return nullptr;
        return next;
    }
    }
}

// Reads "d...e" at p into dict (at nesting depth `depth`). Returns the
// position after the "e", or null; on failure dict may hold part of the text.
const char* readDict(Dict* dict, const char* p, const char* end, int depth) {
    if (p >= end || *p != 'd') return nullptr;
    ++p;
    while (p < end && *p != 'e') {
        const char* keyBytes;
        size_t keyLength;
        p = readString(p, end, DICT_MAX_KEY_LEN, &keyBytes, &keyLength);
        if (!p) return nullptr;
        char key[DICT_MAX_KEY_LEN + 1];
        memcpy(key, keyBytes, keyLength);
        key[keyLength] = '\0';  // the key ends at its first NUL
        Any value;
        p = readValue(&value, p, end, depth);
        if (!p || !dict_store(dict, key, &value)) return nullptr;
    }
    if (p >= end) return nullptr;
    return p + 1;
}

}  // namespace

void any_free(Any* value) {
    switch (value->kind) {
    case ANY_STR: free(value->str.bytes); break;
    case ANY_LIST: freeList(&value->list); break;
    case ANY_DICT: freeEntries(&value->dict); break;
    default: break;
    }
    value->kind = ANY_NONE;
}

bool any_set_string(Any* dst, const char* bytes, size_t length) {
    dst->kind = ANY_NONE;
    if (length > UINT32_MAX - 1) return false;
    char* copy = static_cast<char*>(malloc(length + 1));
    if (!copy) return false;
    if (length) memcpy(copy, bytes, length);
    copy[length] = '\0';
    dst->kind = ANY_STR;
    dst->str.length = static_cast<u32>(length);
    dst->str.bytes = copy;
    return true;
}

bool any_copy(Any* dst, const Any* src) {
    dst->kind = ANY_NONE;
    switch (src->kind) {
    case ANY_INT:
        dst->kind = ANY_INT;
        dst->integer = src->integer;
        return true;
    case ANY_STR: return any_set_string(dst, src->str.bytes, src->str.length);
    case ANY_LIST: {
        List list{0, nullptr};
        for (u32 i = 0; i < src->list.count; ++i) {
            Any item;
            if (!any_copy(&item, &src->list.values[i]) || !listAppend(&list, &item)) {
                freeList(&list);
                return false;
            }
        }
        dst->kind = ANY_LIST;
        dst->list = list;
        return true;
    }
    case ANY_DICT: {
        Dict dict{0, nullptr};
        if (!copyEntries(&dict, &src->dict)) {
            freeEntries(&dict);
            return false;
        }
        dst->kind = ANY_DICT;
        dst->dict = dict;
        return true;
    }
    default: return true;
    }
}

Any* dict_store(Dict* dict, const char* key, Any* value) {
    for (u32 i = 0; i < dict->count; ++i) {
        if (strcmp(dict->entries[i].key, key) == 0) {
            Any old = dict->entries[i].value;
            dict->entries[i].value = *value;
            any_free(&old);
            return &dict->entries[i].value;
        }
    }
    char* copy = strdup(key);
    if (!copy || !growFor(&dict->entries, dict->count)) {
        free(copy);
        any_free(value);
        return nullptr;
    }
    DictEntry& e = dict->entries[dict->count++];
    e.key = copy;
    e.value = *value;
    return &e.value;
}

int read_c_int(const char* p, const char* end) {
    while (p < end && isCSpace(*p)) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    const u64 limit = negative ? static_cast<u64>(INT64_MAX) + 1 : static_cast<u64>(INT64_MAX);
    u64 acc = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        const u64 digit = static_cast<u64>(*p - '0');
        acc = acc > (limit - digit) / 10 ? limit : acc * 10 + digit;
    }
    const u64 value = negative ? ~acc + 1 : acc;  // two's complement of the 64-bit result
    return static_cast<int>(static_cast<u32>(value));
}

}  // namespace vy_dict

using namespace vy_dict;

Any* dict_get(Dict* dict, const char* key) {
    if (!dict || !key) return nullptr;
    for (u32 i = 0; i < dict->count; ++i)
        if (strcmp(dict->entries[i].key, key) == 0) return &dict->entries[i].value;
    return nullptr;
}

Any* dict_set(Dict* dict, const char* key, const Any* value) {
    if (!dict || !key || !value) return nullptr;
    Any copy;  // copied first: value may live inside dict
    if (!any_copy(&copy, value)) return nullptr;
    return dict_store(dict, key, &copy);
}

Dict* dict_delete(Dict* dict, const char* key) {
    if (!dict || !key) return dict;
    for (u32 i = 0; i < dict->count; ++i) {
        if (strcmp(dict->entries[i].key, key) != 0) continue;
        free(dict->entries[i].key);
        any_free(&dict->entries[i].value);
        dict->entries[i] = dict->entries[dict->count - 1];
        --dict->count;
        break;
    }
    return dict;
}

Dict* copy_dict(Dict* target, const Dict* source) {
    if (!target || !source) return nullptr;
    if (target == source) return target;
    Dict copy{0, nullptr};  // built aside: source may live inside target
    if (!copyEntries(&copy, source)) {
        freeEntries(&copy);
        return nullptr;
    }
    freeEntries(target);
    *target = copy;
    return target;
}

Dict* dict_add(Dict* target, const Dict* source) {
    if (!target || !source) return nullptr;
    Dict copy{0, nullptr};
    if (!copyEntries(&copy, source)) {
        freeEntries(&copy);
        return nullptr;
    }
    return moveEntries(target, &copy) ? target : nullptr;
}

void destroy_dict(Dict* dict) {
    if (dict) freeEntries(dict);
}

u32 dict_sum_encoded_size(const Dict* dict) {
    if (!dict) return 0;
    bool ok = true;
    const u64 size = dictSize(dict, &ok);
    return size > UINT32_MAX ? UINT32_MAX : static_cast<u32>(size);
}

int encode_dict(char* buffer, size_t size, const Dict* dict) {
    if (!buffer || !dict || size < 2) return 0;
    bool ok = true;
    const u64 length = dictSize(dict, &ok);
    if (!ok || length > INT32_MAX || length + 1 > size) return 0;
    Writer w{buffer, buffer + length};
    w.dict(dict);
    return static_cast<int>(length);
}

const char* decode_dict(Dict* dict, const char* start, const char* end) {
    if (!dict || !start || !end || end < start) return start;
    const char* next = readDict(dict, start, end, 1);
    if (next) return next;
    destroy_dict(dict);
    return start;
}

Dict* dict_update(Dict* dict, const char* start, const char* end) {
    if (!dict || !start || !end || end < start) return nullptr;
    Dict parsed{0, nullptr};
    const char* next = readDict(&parsed, start, end, 1);
    if (next != end) {
        freeEntries(&parsed);
        return nullptr;
    }
    return moveEntries(dict, &parsed) ? dict : nullptr;
}
