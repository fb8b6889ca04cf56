// Feeds one input to the client's WAN handler as an answer of the monitor
// service, with every callback it may reach registered. The client runs on
// the fake network.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "clientapi/clientapi_internal.h"
#include "framework/fake_net.h"

namespace {

void Lan(void*, const char*, const char*, int, int, int, const char*) {}
void Wan(void*, int, char* text, int) {
    // What the GUI does first with a text.
    volatile size_t n = text ? strlen(text) : 0;
    (void)n;
}
void Alarm(void*, int, const char*, int, int) {}
void SdFile(void*, int, char* entry, int) {
    volatile size_t n = entry ? strlen(entry) : 0;
    (void)n;
}
void Sharing(int, char* text, int, int) {
    volatile size_t n = text ? strlen(text) : 0;
    (void)n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int runs = [] {
        fake_net::Install();
        vy_InitLAN(nullptr, Lan);
        vy_InitWAN(nullptr, Wan);
        InitAlarmInfo(nullptr, Alarm);
        InitSdFile(nullptr, SdFile);
        // The framework's threads end before its objects go at exit.
        atexit([] { vy_UnInitLAN(); });
        return 0;
    }();
    // The description cache only grows: start it afresh now and then.
    if (++runs % 1000 == 0) {
        clientapi_detail::DestroyCaches();
        clientapi_detail::CreateCaches();
    }
    // The first byte says whether the sharing callback listens.
    if (size == 0) return 0;
    InitAny(data[0] & 1 ? Sharing : nullptr);
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    OnMonReceiveDataBuf(static_cast<int>(text.size()), text.empty() ? nullptr : &text[0]);
    return 0;
}
