// Random write sequences to the SD download sink: each step's first byte
// picks open, close, hang-up or a write of the next bytes (length from the
// following two bytes), so the record parser sees arbitrary cuts.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        SD_RSLoadObjects(Capture);
        clientapi_detail::SetSdFrameSink(Sink);
        clientapi_detail::SetSdFramePause(0);  // a 400-KB write of tiny frames would sleep for seconds
        return true;
    }();
    (void)ready;
    int threading = 0;
    int instance = g_sd->Open("VYDriveTransf.VYDriveTransf", "lParam=1;", &threading);
    size_t at = 0;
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
                // Occasionally a write of the largest size, filled from the input.
                if (op == 0xff) {
                    static char big[409600];
                    for (size_t i = 0; i < sizeof big; ++i) big[i] = n ? static_cast<char>(data[at + i % n]) : 0;
                    g_sd->Write(instance, big, static_cast<int>(sizeof big), 0);
                } else {
                    g_sd->Write(instance, reinterpret_cast<const char*>(data) + at, static_cast<int>(n), 0);
                }
                at += n;
            }
        }
    }
    g_sd->Close(instance);
    return 0;
}
