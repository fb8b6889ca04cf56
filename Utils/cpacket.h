// Flat functions through which every layer builds, reads and writes Dict
// messages, and the compact key=value form ("a=1;b=x=2;;").
#pragma once

#include <stdbool.h>
#include <stddef.h>

#include "Utils/VYTypes.h"
#include "Utils/bencode.h"

#ifdef __cplusplus
extern "C" {
#endif

// Parsing: trailing NULs are dropped, then the text is read as one bencode
// dictionary, else as compact text. An empty text is an empty Dict.
Dict* DictCreate(const char* text, size_t length);  // empty when text parses in neither form
Dict* DictAssign(Dict* dict, const char* text, size_t length);  // null when it parses in neither
Dict* DictUpdate(Dict* dict, const char* text, size_t length);  // unchanged (and null) on failure
void DictDestroy(Dict* dict);

char* DictSetStr(Dict* dict, const char* key, const char* text);
int DictSetInt(Dict* dict, const char* key, int value);
// The stored string; a shared empty text (not to be written) for other kinds;
// null when absent.
char* DictGetStr(Dict* dict, const char* key);
int DictGetInt(Dict* dict, const char* key);
void DictDeleteKey(Dict* dict, const char* key);

u32 DictEncodedSize(Dict* dict);  // bencode length + 1
int DictEncode(char* buffer, size_t size, Dict* dict);
int DictEncodeAlloc(char** result, Dict* dict);
void DictEncodeFree(char* buffer);

// Compact writer. "=" and ";" in values are written as "^equal" and
// "^scolon". What the reader would take differently cannot be written (0): a
// list or nested dictionary, a key holding "=" or ";", a key or value ending
// in an odd run of backslashes, a value with "^" before "zuzu", "equal" or
// "scolon".
int DictEncodeOld(char* buffer, size_t size, Dict* dict);
u32 DictEncodedSizeOld(Dict* dict);  // compact length + 1; 0 when it cannot be written

Any* DictFindKey(Dict* dict, const char* key);
Dict* DictGetDict(Dict* dict, const char* key);
const char* DictGetStrEx(Dict* dict, const char* key, const char* fallback);
Dict* DictSetDict(Dict* dict, const char* key, const Dict* source);
Dict* DictNewDict(Dict* dict, const char* key);
bool DictIsEmpty(Dict* dict);

int bencode_conv_old(char* out, size_t size, const char* text);
int compact_conv_bencode(char* out, size_t size, const char* data, size_t length);

#ifdef __cplusplus
}
#endif
