// Frames handed to CallbackSdDataServer: the first four bytes are the record
// type (little-endian), the rest the frame (MediaHeader and payload); the
// key-frame scan also runs on the frame alone. Every byte passed to the GUI
// callback is read, so a range past the frame shows.
#include <stddef.h>
#include <stdint.h>

#include <vector>

#include "clientapi/clientapi_internal.h"

namespace {

void Touch(void*, unsigned, char* data, int length, short, short, short, short) {
    volatile char sum = 0;
    for (int i = 0; data && i < length; ++i) sum = static_cast<char>(sum + data[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] { return vy_InitSdData(nullptr, Touch) == 0; }();
    (void)ready;
    if (size < 4) return 0;
    int type = static_cast<int>(data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24);
    // An exact copy, so that a read past the frame is a read past the heap block.
    std::vector<char> frame(data + 4, data + size);
    int length = static_cast<int>(frame.size());
    CallbackSdDataServer(1, frame.empty() ? nullptr : frame.data(), length, type);
    int key = ISIframe(frame.empty() ? nullptr : frame.data(), length);
    if (key < -1 || key > 1) __builtin_trap();
    return 0;
}
