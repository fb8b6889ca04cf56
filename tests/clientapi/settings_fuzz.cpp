// Feeds one input as a device's cached presence and description (as a
// camera would have sent them) and as the settings text of the network,
// WiFi, motion-area and SD commands; then reads every settings text back.
// The client runs on the fake network.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include <string>

#include "clientapi/client_commands.h"
#include "clientapi/clientapi_internal.h"
#include "framework/fake_net.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        fake_net::Install();
        vy_InitLAN(nullptr, [](void*, const char*, const char*, int, int, int, const char*) {});
        atexit([] { vy_UnInitLAN(); });
        return true;
    }();
    (void)ready;
    std::string input(reinterpret_cast<const char*>(data), size);
    std::string presence = "MainCmd=LocalData;userType=321;status=1;devid=f;";
    OnLocalreceiveDataBuf(3, static_cast<u32>(presence.size()), &presence[0]);
    clientapi_detail::ChangePresence("f", [&](std::string& text) {
        text = input;
        return true;
    });
    clientapi_detail::StoreDescription("f", input);
    std::string text = input.substr(0, input.find('\0'));
    int count = size > 0 ? data[0] % 5 : 0;
    DoLocalMonSetAlarmRng(3, "f", count, text.c_str(), 4, 1, 0);
    DoLocalMonSetSdParam(3, "f", text.c_str());
    SetLanParam(nullptr, 9, "f", "bitrate");
    SetLanDevIP(count & 1, 3, text.c_str());
    SetLanWifi(count & 1, 1, 3, text.c_str());
    SetLanSysInfo(3, 108, text.c_str(), 0);
    char out[1024];
    for (int kind = 201; kind <= 207; ++kind) GetLanSysInfo(out, kind, "f");
    // The sent packets go with the input that made them: memory an input
    // keeps makes libFuzzer scan the whole heap for leaks after it.
    fake_net::ClearWrites();
    return 0;
}
