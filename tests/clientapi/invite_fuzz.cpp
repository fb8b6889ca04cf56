// Feeds one input to the invite acknowledgement as a monitor's call answer
// (141): its keys, "sidNum" and the "resInfo" text within it. The client
// runs on the fake network; nothing is logged in, so nothing leaves.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include "Utils/cpacket.h"
#include "clientapi/clientapi_internal.h"
#include "framework/fake_net.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int ready = [] {
        fake_net::Install();
        vy_InitLAN(nullptr, [](void*, const char*, const char*, int, int, int, const char*) {});
        atexit([] { vy_UnInitLAN(); });
        return 0;
    }();
    (void)ready;
    Dict* answer = DictCreate(reinterpret_cast<const char*>(data), size);
    OnMonInviteResult(0, answer);
    DictDestroy(answer);
    return 0;
}
