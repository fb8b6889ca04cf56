// Dict: the ordered key/value tree of every control message, and its bencode
// form. A Dict owns all its keys and values deeply; every store copies.
#pragma once

#include <stddef.h>

#include "Utils/VYTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

// Kinds of an Any. The numbers also appear in the compact writer's message.
enum {
    ANY_NONE = 0,  // only while a value is being built
    ANY_INT = 1,
    ANY_STR = 2,
    ANY_LIST = 3,
    ANY_DICT = 4
};

// Nesting of dictionaries and lists accepted from received text, the
// outermost dictionary included; deeper text fails as a whole.
enum { DICT_MAX_DEPTH = 32 };

// Keys read from bencode text are at most this many bytes.
enum { DICT_MAX_KEY_LEN = 127 };

typedef struct Any Any;
typedef struct DictEntry DictEntry;

typedef struct Dict {
    u32 count;
    DictEntry* entries;  // insertion order; capacity grows by 8
} Dict;

typedef struct List {
    u32 count;
    Any* values;  // capacity grows by 8
} List;

typedef struct AnyString {
    u32 length;  // bytes, NULs inside included
    char* bytes;  // owned, followed by a NUL
} AnyString;

struct Any {
    u32 kind;
    union {
        i32 integer;
        AnyString str;
        List list;
        Dict dict;
    };
};

struct DictEntry {
    char* key;  // owned, NUL-terminated; empty only when read from text
    Any value;
};

Any* dict_get(Dict* dict, const char* key);
// Stores a deep copy of value under key: in place when the key exists,
// appended otherwise. Returns the stored value, or null when memory runs out
// (the Dict is then unchanged).
Any* dict_set(Dict* dict, const char* key, const Any* value);
// Removes key; the last entry moves into its place.
Dict* dict_delete(Dict* dict, const char* key);
Dict* copy_dict(Dict* target, const Dict* source);
Dict* dict_add(Dict* target, const Dict* source);
void destroy_dict(Dict* dict);

// Exact length of the bencode text. Entries with an empty key are left out.
u32 dict_sum_encoded_size(const Dict* dict);
// Writes the bencode text (no NUL) when it and one more byte fit in size;
// returns its length, 0 otherwise (nothing written at or beyond buffer+size).
int encode_dict(char* buffer, size_t size, const Dict* dict);
// Reads one bencode dictionary from [start, end) into dict. Returns the
// position after it, or start on failure (dict is then emptied).
const char* decode_dict(Dict* dict, const char* start, const char* end);
// Decodes [start, end) and, only when that is one whole dictionary, adds its
// entries to dict as dict_add does. Returns dict, or null on failure.
Dict* dict_update(Dict* dict, const char* start, const char* end);

#ifdef __cplusplus
}
#endif
