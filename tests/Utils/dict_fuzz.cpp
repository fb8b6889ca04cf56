// Fuzzes the Dict reader (bencode, then the compact form) and checks that
// what it reads writes out and reads back to the same bencode text.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include <string>

#include "Utils/cpacket.h"

namespace {

std::string bencode(Dict* d) {
    std::string out(DictEncodedSize(d), '\0');
    const int n = DictEncode(&out[0], out.size(), d);
    if (n != static_cast<int>(out.size()) - 1) abort();  // the size must be exact
    out.resize(static_cast<size_t>(n));
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Dict* d = DictCreate(reinterpret_cast<const char*>(data), size);
    if (!d) return 0;
    const std::string first = bencode(d);

    Dict* again = DictCreate(first.data(), first.size());
    if (!again || bencode(again) != first) abort();
    DictDestroy(again);

    const u32 compactSize = DictEncodedSizeOld(d);
    if (compactSize > 0) {
        std::string compact(compactSize, '\0');
        if (DictEncodeOld(&compact[0], compact.size(), d) != static_cast<int>(compactSize) - 1) abort();
        DictDestroy(DictCreate(compact.data(), compact.size() - 1));
    }
    DictDestroy(d);
    return 0;
}
