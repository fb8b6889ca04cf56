// Random write sequences to the SD download sink: each step's first byte
// picks open, close, hang-up or a write of the next bytes (length from the
// following two bytes), so the record parser sees arbitrary cuts.
// Built with SD_FUZZ_LARGEST (clientapi_sd_largest_fuzz), a step 0xff
// instead writes the largest size allowed, filled from its bytes: that
// scan of 400 KB costs more than a whole input of small writes, so it has a
// target of its own and the plain one stays fast.
#include <stddef.h>
#include <stdint.h>

#include <string.h>

#include "clientapi/clientapi_internal.h"
#include "framework/cdef.h"

namespace {

DevClass* g_sd = nullptr;
void Capture(DevClass* cls) { g_sd = cls; }
void Sink(unsigned, const char* data, int length, int) {
    // Touch every delivered byte so a bad range shows.
    volatile char sum = 0;
    for (int i = 0; data && i < length; ++i) sum = static_cast<char>(sum + data[i]);
}

#ifdef SD_FUZZ_LARGEST
// Fills `out` with `pattern` over and over (zeros if it is empty).
void FillRepeated(char* out, size_t size, const uint8_t* pattern, size_t n) {
    if (n == 0) {
        memset(out, 0, size);
        return;
    }
    size_t done = n < size ? n : size;
    memcpy(out, pattern, done);
    while (done < size) {
        size_t step = done < size - done ? done : size - done;
        memcpy(out + done, out, step);
        done += step;
    }
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        SD_RSLoadObjects(Capture);
        clientapi_detail::SetSdFrameSink(Sink);
        clientapi_detail::SetSdFramePause(0);  // a write of many tiny frames would sleep for seconds
        return true;
    }();
    (void)ready;
    int threading = 0;
    int instance = g_sd->Open("VYDriveTransf.VYDriveTransf", "lParam=1;", &threading);
    size_t at = 0;
#ifdef SD_FUZZ_LARGEST
    bool wroteBig = false;
#endif
    while (at < size) {
        uint8_t op = data[at++];
        switch (op % 8) {
            case 0:
                g_sd->Close(instance);
                break;
            case 1:
                instance = g_sd->Open("VYDriveTransf.VYDriveTransf", nullptr, &threading);
                break;
            case 2:
                HandupSD();
                break;
            default: {
                if (size - at < 2) return 0;
                size_t n = static_cast<size_t>(data[at]) | static_cast<size_t>(data[at + 1]) << 8;
                at += 2;
                if (n > size - at) n = size - at;
#ifdef SD_FUZZ_LARGEST
                // One per input: an input of many would run for seconds
                // without reaching anything new.
                if (op == 0xff && !wroteBig) {
                    wroteBig = true;
                    static char big[409600];
                    FillRepeated(big, sizeof big, data + at, n);
                    g_sd->Write(instance, big, static_cast<int>(sizeof big), 0);
                    at += n;
                    break;
                }
#endif
                g_sd->Write(instance, reinterpret_cast<const char*>(data) + at, static_cast<int>(n), 0);
                at += n;
            }
        }
    }
    g_sd->Close(instance);
    return 0;
}
