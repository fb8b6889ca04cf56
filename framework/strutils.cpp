/*
 * C helpers that make heap copies of bytes and text for the caller to free, and that cut text in
 * place.
 */
#include "framework/strutils.h"

#include <stdlib.h>
#include <string.h>

extern "C" {

void* memorydup(const void* data, size_t size) {
    if (size == 0 || !data) return nullptr;
    void* copy = malloc(size);
    if (copy) memcpy(copy, data, size);
    return copy;
}

char* stringdup(const char* text) {
    if (!text) return nullptr;
    return static_cast<char*>(memorydup(text, strlen(text) + 1));
}

char* string_make(const char* begin, const char* end) {
    if (!begin || !end || end < begin) return nullptr;
    size_t length = static_cast<size_t>(end - begin);
    char* text = static_cast<char*>(malloc(length + 1));
    if (!text) return nullptr;
    memcpy(text, begin, length);
    text[length] = '\0';
    return text;
}

int string_split(char* text, char** pieces, int max, char sep) {
    if (!text || !pieces || max < 1) return 0;
    int count = 0;
    pieces[count++] = text;
    // Once max pieces exist, the loop stops and later separators stay in the last piece: "a.b.c"
    // with max 2 gives "a" and "b.c".
    for (char* p = text; *p && count < max; ++p) {
        if (*p != sep) continue;
        *p = '\0';
        pieces[count++] = p + 1;
    }
    return count;
}

}  // extern "C"
