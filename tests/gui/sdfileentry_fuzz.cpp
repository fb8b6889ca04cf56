// Fuzzes the reading of SD-card file-list entries.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include "gui/dialogs/sdfileentry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    _SDFileInfo info;
    int count = -1;
    // Starting the count at -1 lets the abort catch any input that the reader accepts without ever
    // setting a count.
    if (readSdFileEntry(text, &info, &count) && count < 0) abort();
    return 0;
}
