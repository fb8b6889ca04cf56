// Feeds server payloads and LAN messages to the framework's link callbacks
// (with the recording fake in place of the overlay): login answers, the
// account service and the dispatch behind them.
#include <stddef.h>
#include <stdint.h>

#include <string>

#include "framework/asc.h"
#include "framework/fake_net.h"
#include "framework/init.h"

namespace {

int Wan(u32, char*) { return 0; }
int Lan(u32, u32, char*) { return 0; }

bool Start() {
    fake_net::Install();
    SysInit(nullptr);
    LanNetworking(1);
    SysLogin("1$u", "pw", "", "127.0.0.1", 5000, nullptr);  // the WAN takes reports
    SysRegistAS(337, Wan);
    SysRegistASLan(337, nullptr, Lan);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool started = Start();
    (void)started;
    if (size > 65535) return 0;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    on_wan_callback(0, 3, static_cast<u16>(bytes.size()), bytes.empty() ? nullptr : &bytes[0]);
    if (!bytes.empty()) on_lan_callback(12, static_cast<u16>(bytes[0] % 2 ? 337 : 0), 3, static_cast<u16>(bytes.size()), &bytes[0]);
    fake_net::ClearWrites();
    return 0;
}
