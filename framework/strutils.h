// Small memory and text helpers shared by the framework.
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

// Heap copies the caller frees; null for size 0 or no memory.
void* memorydup(const void* data, size_t size);
char* stringdup(const char* text);
// The bytes [begin, end) as a new text; "" when equal, null when end < begin.
char* string_make(const char* begin, const char* end);
// Splits text in place at sep (each sep becomes a NUL) into at most max
// pieces; the last piece keeps the rest. Empty pieces are kept. Returns the
// number of pieces written to pieces (0 for a null text or max < 1).
int string_split(char* text, char** pieces, int max, char sep);

#ifdef __cplusplus
}
#endif
