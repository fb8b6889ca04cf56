// Feeds one input to the client's LAN handler as a message from a LAN peer,
// with every callback it may reach registered. The client runs on the fake
// network.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include <string>

#include "clientapi/clientapi_internal.h"
#include "framework/fake_net.h"

namespace {

void Lan(void*, const char*, const char*, int, int, int, const char*) {}
void Wifi(void*, const char*, int) {}
void Alarm(void*, int, const char*, int, int) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int runs = [] {
        fake_net::Install();
        vy_InitLAN(nullptr, Lan);
        InitAlarmInfo(nullptr, Alarm);
        // The framework's threads end before its objects go at exit.
        atexit([] { vy_UnInitLAN(); });
        return 0;
    }();
    // The caches only grow: start them afresh now and then.
    if (++runs % 1000 == 0) {
        clientapi_detail::DestroyCaches();
        clientapi_detail::CreateCaches();
    }
    // The first byte picks the peer and whether a WiFi callback listens.
    if (size == 0) return 0;
    InitGetWifiSid(nullptr, data[0] & 1 ? Wifi : nullptr);
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    OnLocalreceiveDataBuf(data[0] >> 1, static_cast<u32>(text.size()), &text[0]);
    return 0;
}
