#include "Utils/bencode.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <charconv>
#include <new>
#include <vector>

#include "Utils/dict_detail.h"

namespace vy_dict {
namespace {

// Arrays of entries and list values grow by this many slots.
const u32 kGrowStep = 8;

// ---- memory of keys, strings and arrays ----
//
// Every block a Dict owns starts 8 bytes into its allocation; those bytes
// name the arena the block was cut from, or null for a block of its own. A
// decoded message is cut from one arena (one allocation for a message of
// ordinary size), which is freed when its last block is; stores into a
// decoded tree still work block by block.

struct Arena;

struct BlockHead {
    Arena* arena;
};
static_assert(sizeof(BlockHead) == 8, "blocks stay 8-byte aligned");

struct ArenaChunk {
    ArenaChunk* next;
    size_t pad;  // keeps what follows 16-byte aligned
};

struct Arena {
    size_t live;        // blocks not yet freed, plus one while being filled
    ArenaChunk* extra;  // chunks after the first, which holds this record
    char* cur;
    char* end;
    size_t lastSize;
    size_t firstSize;
};

size_t roundTo8(size_t n) { return (n + 7) & ~static_cast<size_t>(7); }

// Each thread keeps the first chunk of the last arena it freed for the next
// message: a chunk of a kilobyte or more is a slow path of malloc. Not
// under the address sanitizer, which should see every block come and go.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VY_DICT_NO_SPARE 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VY_DICT_NO_SPARE 1
#endif

#ifndef VY_DICT_NO_SPARE
const size_t kMaxSpare = size_t{64} << 10;
#endif

struct SpareArena {
    Arena* arena = nullptr;
    ~SpareArena() { free(arena); }
};
thread_local SpareArena t_spare;

Arena* arenaCreate(size_t bytes) {
    bytes = roundTo8(bytes);
    Arena* a = nullptr;
#ifndef VY_DICT_NO_SPARE
    if (t_spare.arena && t_spare.arena->firstSize >= bytes) {
        a = t_spare.arena;
        t_spare.arena = nullptr;
        bytes = a->firstSize;
    }
#endif
    if (!a) {
        a = static_cast<Arena*>(malloc(sizeof(Arena) + bytes));
        if (!a) return nullptr;
        a->firstSize = bytes;
    }
    a->live = 1;
    a->extra = nullptr;
    a->cur = reinterpret_cast<char*>(a + 1);
    a->end = a->cur + bytes;
    a->lastSize = bytes;
    return a;
}

void arenaDestroy(Arena* a) {
    for (ArenaChunk* c = a->extra; c;) {
        ArenaChunk* next = c->next;
        free(c);
        c = next;
    }
#ifndef VY_DICT_NO_SPARE
    if (a->firstSize <= kMaxSpare && (!t_spare.arena || t_spare.arena->firstSize < a->firstSize)) {
        std::swap(t_spare.arena, a);
        if (!a) return;
    }
#endif
    free(a);
}

void arenaRelease(Arena* a) {
    if (--a->live == 0) arenaDestroy(a);
}

void* arenaAlloc(Arena* a, size_t bytes) {
    const size_t need = sizeof(BlockHead) + roundTo8(bytes);
    if (static_cast<size_t>(a->end - a->cur) < need) {
        const size_t size = need > a->lastSize * 2 ? need : a->lastSize * 2;
        void* p = malloc(sizeof(ArenaChunk) + size);
        if (!p) return nullptr;
        ArenaChunk* c = static_cast<ArenaChunk*>(p);
        c->next = a->extra;
        a->extra = c;
        a->cur = reinterpret_cast<char*>(c + 1);
        a->end = a->cur + size;
        a->lastSize = size;
    }
    BlockHead* head = reinterpret_cast<BlockHead*>(a->cur);
    a->cur += need;
    head->arena = a;
    ++a->live;
    return head + 1;
}

void* blockAlloc(size_t bytes) {
    if (bytes > SIZE_MAX - sizeof(BlockHead)) return nullptr;
    BlockHead* head = static_cast<BlockHead*>(malloc(sizeof(BlockHead) + bytes));
    if (!head) return nullptr;
    head->arena = nullptr;
    return head + 1;
}

void blockFree(void* p) {
    if (!p) return;
    BlockHead* head = static_cast<BlockHead*>(p) - 1;
    if (head->arena)
        arenaRelease(head->arena);
    else
        free(head);
}

// Grows a block of `oldBytes` to `bytes`; an arena block moves to a block of
// its own.
void* blockGrow(void* p, size_t oldBytes, size_t bytes) {
    if (!p) return blockAlloc(bytes);
    BlockHead* head = static_cast<BlockHead*>(p) - 1;
    if (!head->arena) {
        if (bytes > SIZE_MAX - sizeof(BlockHead)) return nullptr;
        BlockHead* grown = static_cast<BlockHead*>(realloc(head, sizeof(BlockHead) + bytes));
        return grown ? grown + 1 : nullptr;
    }
    void* fresh = blockAlloc(bytes);
    if (!fresh) return nullptr;
    memcpy(fresh, p, oldBytes < bytes ? oldBytes : bytes);
    blockFree(p);
    return fresh;
}

char* blockStrdup(const char* text) {
    const size_t n = strlen(text) + 1;
    char* copy = static_cast<char*>(blockAlloc(n));
    if (copy) memcpy(copy, text, n);
    return copy;
}

template <class T>
bool growFor(T** array, u32 count) {
    if (count % kGrowStep != 0) return true;
    if (count > UINT32_MAX - kGrowStep) return false;
    void* p = blockGrow(*array, static_cast<size_t>(count) * sizeof(T),
                        (static_cast<size_t>(count) + kGrowStep) * sizeof(T));
    if (!p) return false;
    *array = static_cast<T*>(p);
    return true;
}

void freeEntries(Dict* dict) {
    for (u32 i = 0; i < dict->count; ++i) {
        blockFree(dict->entries[i].key);
        any_free(&dict->entries[i].value);
    }
    blockFree(dict->entries);
    dict->entries = nullptr;
    dict->count = 0;
}

void freeList(List* list) {
    for (u32 i = 0; i < list->count; ++i) any_free(&list->values[i]);
    blockFree(list->values);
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
        char* key = blockStrdup(source->entries[i].key);
        if (!key || !growFor(&dst->entries, dst->count)) {
            blockFree(key);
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
        blockFree(source->entries[i].key);
    }
    blockFree(source->entries);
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
__attribute__((noinline)) const char* readString(const char* p, const char* end, size_t maxLength,
                                                 const char** bytes, size_t* length) {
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

// readString for the usual form, up to nine digits and the ':' right
// after them, without the search for the colon and the general number
// reader; anything else goes the general way.
inline __attribute__((always_inline)) const char* readStringFast(const char* p, const char* end,
                                                                size_t maxLength, const char** bytes,
                                                                size_t* length) {
    const char* limit = end - p > 10 ? p + 10 : end;
    const char* q = p;
    size_t n = 0;
    for (; q < limit && static_cast<unsigned char>(*q - '0') < 10; ++q) n = n * 10 + static_cast<size_t>(*q - '0');
    if (q == p || q >= limit || *q != ':') return readString(p, end, maxLength, bytes, length);
    ++q;
    if (n > static_cast<size_t>(end - q) || n > maxLength) return nullptr;
    *bytes = q;
    *length = n;
    return q + n;
}

// Reading a message. Entries and list values of the dictionaries and lists
// still open wait on per-thread stacks; a closed one gets its array, sized
// to the step of 8, from the message's arena. Keys are found again through
// one open-addressed table per thread, whose slots carry the number of the
// dictionary they belong to: slots of earlier messages count as free, so
// the table is never cleared.
struct KeySlot {
    u32 dict;  // number of the dictionary; below the message's first: free
    u32 hash;
    u32 index;  // position of the entry on the entry stack
};

struct ReadScratch {
    std::vector<DictEntry> entries;
    std::vector<Any> values;
    std::vector<KeySlot> slots;  // a power of two in size, or empty
    u32 nextDict = 1;
};

thread_local ReadScratch t_scratch;

u64 load64(const char* p) {
    u64 v;
    memcpy(&v, p, sizeof v);
    return v;
}

u64 load32(const char* p) {
    u32 v;
    memcpy(&v, p, sizeof v);
    return v;
}

// The bytes before the first NUL among the n at p; a key of up to eight
// bytes is searched in one load when the text goes on that far.
size_t textLength(const char* p, size_t n, const char* end) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    if (n <= 8 && end - p >= 8) {
        const u64 w = load64(p);
        u64 zero = (w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull;  // lowest bit: first NUL
        if (n < 8) zero &= (u64{1} << (8 * n)) - 1;
        return zero ? static_cast<size_t>(__builtin_ctzll(zero)) / 8 : n;
    }
#endif
    size_t k = 0;
    while (k < n && p[k] != '\0') ++k;
    return k;
}

// Keys are short: a few loads that cover every byte and one multiply per
// eight bytes, where a byte-wise hash waits on a multiply per byte.
u32 keyHash(const char* p, size_t n) {
    const u64 kMul = 0x9E3779B97F4A7C15ull;
    u64 x;
    if (n > 8) {
        x = n;
        for (size_t i = 0; i + 8 < n; i += 8) x = (x ^ load64(p + i)) * kMul;
        x ^= load64(p + n - 8);
    } else if (n >= 4) {
        x = load32(p) << 32 | load32(p + n - 4);
    } else if (n > 0) {
        const unsigned char* b = reinterpret_cast<const unsigned char*>(p);
        x = static_cast<u64>(b[0]) << 16 | static_cast<u64>(b[n / 2]) << 8 | b[n - 1];
    } else {
        x = 0;
    }
    x = (x ^ n << 56) * kMul;
    return static_cast<u32>(x >> 32 ^ x);
}

const size_t kMaxFirstChunk = size_t{1} << 20;
const size_t kKeepScratch = 4096;

class MessageReader {
public:
    MessageReader(const char* end, size_t textLength) : end_(end), sc_(t_scratch) {
        // Most messages hold about four times their text in keys, values
        // and entries; a second chunk takes the rest.
        firstChunk_ = textLength > (kMaxFirstChunk - 256) / 6 ? kMaxFirstChunk : textLength * 6 + 256;
        if (sc_.nextDict > UINT32_MAX - 0x10000000u) {  // numbers about to run out
            std::fill(sc_.slots.begin(), sc_.slots.end(), KeySlot{0, 0, 0});
            sc_.nextDict = 1;
        }
        firstDict_ = sc_.nextDict;
    }
    ~MessageReader() {
        sc_.entries.clear();
        sc_.values.clear();
        // A huge message does not keep its scratch for the thread's life.
        if (sc_.entries.capacity() > kKeepScratch) std::vector<DictEntry>().swap(sc_.entries);
        if (sc_.values.capacity() > kKeepScratch) std::vector<Any>().swap(sc_.values);
        if (sc_.slots.size() > 4 * kKeepScratch) std::vector<KeySlot>().swap(sc_.slots);
        if (arena_) {
            if (failed_)
                arenaDestroy(arena_);  // nothing outside it points into it
            else
                arenaRelease(arena_);
        }
    }

    // Reads "d...e" at p into an empty dict; the position after it, or null.
    const char* dict(Dict* out, const char* p, int depth) {
        const char* next = nullptr;
        try {
            next = readDict(out, p, depth);
        } catch (const std::bad_alloc&) {  // a scratch stack could not grow
            next = nullptr;
        }
        if (!next) {
            failed_ = true;
            *out = Dict{0, nullptr};
        }
        return next;
    }

private:
    void* alloc(size_t bytes) {
        // The usual case: room left in the current chunk.
        const size_t need = sizeof(BlockHead) + roundTo8(bytes);
        if (arena_ && static_cast<size_t>(arena_->end - arena_->cur) >= need) {
            BlockHead* head = reinterpret_cast<BlockHead*>(arena_->cur);
            arena_->cur += need;
            head->arena = arena_;
            ++arena_->live;
            return head + 1;
        }
        return allocSlow(bytes);
    }

    __attribute__((noinline)) void* allocSlow(size_t bytes) {
        if (!arena_) arena_ = arenaCreate(firstChunk_ > bytes + 64 ? firstChunk_ : bytes + 64);
        return arena_ ? arenaAlloc(arena_, bytes) : nullptr;
    }

    char* copyText(const char* bytes, size_t length) {
        char* copy = static_cast<char*>(alloc(length + 1));
        if (!copy) return nullptr;
        if (length) memcpy(copy, bytes, length);
        copy[length] = '\0';
        return copy;
    }

    template <class T>
    T* closeArray(std::vector<T>& stack, size_t base) {
        const size_t n = stack.size() - base;
        if (n == 0) return nullptr;
        const size_t capacity = (n + kGrowStep - 1) / kGrowStep * kGrowStep;  // as growFor expects
        T* array = static_cast<T*>(alloc(capacity * sizeof(T)));
        if (array) memcpy(static_cast<void*>(array), stack.data() + base, n * sizeof(T));
        return array;
    }

    // The slot of the key in dictionary `dict`, or the free slot where it
    // goes; the table has room for one more.
    KeySlot* findKey(u32 dict, u32 hash, const char* key, size_t length) {
        const size_t mask = sc_.slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            KeySlot& slot = sc_.slots[i];
            if (slot.dict < firstDict_) return &slot;
            if (slot.dict == dict && slot.hash == hash) {
                const char* stored = sc_.entries[slot.index].key;
                if (strncmp(stored, key, length) == 0 && stored[length] == '\0') return &slot;
            }
        }
    }

    bool roomForKey() {
        if ((keysStored_ + 1) * 2 <= sc_.slots.size()) return true;
        const size_t size = sc_.slots.empty() ? 64 : sc_.slots.size() * 2;
        if (size > UINT32_MAX) return false;
        std::vector<KeySlot> old(size, KeySlot{0, 0, 0});
        old.swap(sc_.slots);
        const size_t mask = size - 1;
        for (const KeySlot& slot : old) {
            if (slot.dict < firstDict_) continue;  // only this message's keys move
            size_t i = slot.hash & mask;
            while (sc_.slots[i].dict >= firstDict_) i = (i + 1) & mask;
            sc_.slots[i] = slot;
        }
        return true;
    }

    const char* readDict(Dict* out, const char* p, int depth) {
        if (p >= end_ || *p != 'd') return nullptr;
        ++p;
        const u32 id = sc_.nextDict++;
        const size_t base = sc_.entries.size();
        while (p < end_ && *p != 'e') {
            const char* keyBytes;
            size_t keyLength;
            p = readStringFast(p, end_, DICT_MAX_KEY_LEN, &keyBytes, &keyLength);
            if (!p) return nullptr;
            keyLength = textLength(keyBytes, keyLength, end_);  // the key ends at its first NUL
            Any value;
            if (p < end_ && static_cast<unsigned char>(*p - '0') < 10)
                p = readText(&value, p);  // the usual value, without the call
            else
                p = readValue(&value, p, depth);
            if (!p) return nullptr;
            if (!roomForKey()) return nullptr;
            const u32 hash = keyHash(keyBytes, keyLength);
            KeySlot* slot = findKey(id, hash, keyBytes, keyLength);
            if (slot->dict == id) {
                // A repeated key keeps its first place and takes the last value.
                Any& stored = sc_.entries[slot->index].value;
                any_free(&stored);
                stored = value;
                continue;
            }
            char* key = copyText(keyBytes, keyLength);
            if (!key || sc_.entries.size() - base >= UINT32_MAX) return nullptr;
            *slot = KeySlot{id, hash, static_cast<u32>(sc_.entries.size())};
            ++keysStored_;
            sc_.entries.push_back(DictEntry{key, value});
        }
        if (p >= end_) return nullptr;
        const size_t n = sc_.entries.size() - base;
        DictEntry* entries = closeArray(sc_.entries, base);
        if (n && !entries) return nullptr;
        sc_.entries.resize(base);
        *out = Dict{static_cast<u32>(n), entries};
        return p + 1;
    }

    // One value at p into *out; the position after it or null.
    const char* readValue(Any* out, const char* p, int depth) {
        out->kind = ANY_NONE;
        if (p >= end_) return nullptr;
        switch (*p) {
        case 'd': {
            if (depth >= DICT_MAX_DEPTH) return nullptr;
            Dict nested;
            const char* next = readDict(&nested, p, depth + 1);
            if (!next) return nullptr;
            out->kind = ANY_DICT;
            out->dict = nested;
            return next;
        }
        case 'i': {
            const char* e = static_cast<const char*>(memchr(p + 1, 'e', static_cast<size_t>(end_ - (p + 1))));
            if (!e) return nullptr;
            out->kind = ANY_INT;
            out->integer = read_c_int(p + 1, e);
            return e + 1;
        }
        case 'l': {
            if (depth >= DICT_MAX_DEPTH) return nullptr;
            const size_t base = sc_.values.size();
            const char* q = p + 1;
            while (q < end_ && *q != 'e') {
                Any item;
                q = readValue(&item, q, depth + 1);
                if (!q || sc_.values.size() - base >= UINT32_MAX) return nullptr;
                sc_.values.push_back(item);
            }
            if (q >= end_) return nullptr;
            const size_t n = sc_.values.size() - base;
            Any* values = closeArray(sc_.values, base);
            if (n && !values) return nullptr;
            sc_.values.resize(base);
            out->kind = ANY_LIST;
            out->list = List{static_cast<u32>(n), values};
            return q + 1;
        }
        default: return readText(out, p);
        }
    }

    // A string value at p into *out; the position after it or null.
    const char* readText(Any* out, const char* p) {
        out->kind = ANY_NONE;
        const char* bytes;
        size_t length;
        const char* next = readStringFast(p, end_, SIZE_MAX, &bytes, &length);
        if (!next || length > UINT32_MAX - 1) return nullptr;
        char* copy = copyText(bytes, length);
        if (!copy) return nullptr;
        out->kind = ANY_STR;
        out->str = AnyString{static_cast<u32>(length), copy};
        return next;
    }

    const char* end_;
    ReadScratch& sc_;
    Arena* arena_ = nullptr;
    size_t firstChunk_;
    u32 firstDict_;
    size_t keysStored_ = 0;
    bool failed_ = false;
};

// Reads one dictionary at start into an empty dict; the position after it,
// or null (dict then stays empty).
const char* readMessage(Dict* dict, const char* start, const char* end) {
    MessageReader reader(end, static_cast<size_t>(end - start));
    return reader.dict(dict, start, 1);
}

}  // namespace

void any_free(Any* value) {
    switch (value->kind) {
    case ANY_STR: blockFree(value->str.bytes); break;
    case ANY_LIST: freeList(&value->list); break;
    case ANY_DICT: freeEntries(&value->dict); break;
    default: break;
    }
    value->kind = ANY_NONE;
}

bool any_set_string(Any* dst, const char* bytes, size_t length) {
    dst->kind = ANY_NONE;
    if (length > UINT32_MAX - 1) return false;
    char* copy = static_cast<char*>(blockAlloc(length + 1));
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
    char* copy = blockStrdup(key);
    if (!copy || !growFor(&dict->entries, dict->count)) {
        blockFree(copy);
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
        blockFree(dict->entries[i].key);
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
    Dict parsed{0, nullptr};
    const char* next = readMessage(&parsed, start, end);
    if (next && dict->count == 0) {
        freeEntries(dict);
        *dict = parsed;
        return next;
    }
    // Entries the dict held before: stored over as the text's own repeats are.
    if (next && moveEntries(dict, &parsed)) return next;
    destroy_dict(dict);
    return start;
}

Dict* dict_update(Dict* dict, const char* start, const char* end) {
    if (!dict || !start || !end || end < start) return nullptr;
    Dict parsed{0, nullptr};
    const char* next = readMessage(&parsed, start, end);
    if (next != end) {
        freeEntries(&parsed);
        return nullptr;
    }
    return moveEntries(dict, &parsed) ? dict : nullptr;
}
