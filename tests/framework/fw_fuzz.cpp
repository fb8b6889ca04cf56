// Feeds one input, cut in two, to the framework's text readers: the driver
// callback (descriptor and payload), the device command job, the merge and
// the event tree's path splitting.
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include <string>

#include "framework/cdef.h"
#include "framework/rsevents.h"

namespace {

const char* Names() { return "VYTwo.First,VYTwo.Second"; }
const char* Info() { return "Type=VYTwo;"; }
int DoEvent(const char*, int, const char*) { return 0; }
int Irq(dev_event_cb) { return 0; }

DevClass* Class() {
    static DevClass cls = [] {
        DevClass c{};
        c.SetIRQEventCallback = Irq;
        c.Retrieve = Names;
        c.GetObjectInfo = Info;
        c.DoEvent = DoEvent;
        return c;
    }();
    static bool registered = [] {
        cdef_init("dev");
        SysRegisterDev(&cls);
        return true;
    }();
    (void)registered;
    return &cls;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DevClass* cls = Class();
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t cut = input.find('\x01');
    std::string descriptor = input.substr(0, cut);
    std::string payload = cut == std::string::npos ? std::string("x") : input.substr(cut + 1);
    if (payload.empty()) payload = "x";
    local_device_callback(cls, descriptor.c_str(), &payload[0], static_cast<int>(payload.size()));
    cdef_res_control("cdef_res_control", input.data(), static_cast<int>(input.size()));
    char out[256];
    bemerge(out, sizeof out, descriptor.c_str(), "k=%s;", payload.c_str());
    if (descriptor.size() < 300) {
        RsSubscribeEvent(0, 1, descriptor.c_str(), "fz", nullptr, nullptr);
        RsEmitEvent(payload.c_str(), "fz", "t", nullptr, nullptr);
        // Subscriptions are never removed: a tree kept across inputs would
        // make every emit walk all earlier inputs' paths.
        evt_reset();
    }
    return 0;
}
