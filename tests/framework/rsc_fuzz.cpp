// Feeds session-control messages to the dispatch as the WAN and the LAN
// deliver them, with the command queue running the jobs they cause and a
// policy that admits every request, so that chains get built and torn down.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

#include <string>

#include "framework/fake_net.h"
#include "framework/rsc.h"
#include "framework/rsevents.h"

namespace {

const char* Retrieve() { return "src.Cam,sink.Show"; }
int Open(const char*, const char*, int*) { return 5; }
int Close(int) { return 0; }
int Write(int, const char*, int length, u64) { return length; }
int Admit(u32, u32) { return 1; }
int AdmitCreate(u32, const char*) { return 1; }
DevClass g_cls;

bool Start() {
    fake_net::Install();
    fw_set_session(rsc_session());
    SysInit(nullptr);
    LanNetworking(1);
    SysLogin("1$u", "pw", "", "127.0.0.1", 5000, nullptr);
    g_cls = DevClass{};
    g_cls.Retrieve = Retrieve;
    g_cls.Open = Open;
    g_cls.Close = Close;
    g_cls.Write = Write;
    SysRegisterDev(&g_cls);
    static const rsc_access_policy policy{Admit, AdmitCreate};
    rsc_set_access_policy(&policy);
    atexit([] { SysExit(); });  // the command-queue thread ends before its record goes
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool started = Start();
    (void)started;
    if (size < 1 || size > 65535) return 0;
    // The first byte picks the link and the peer.
    bool wan = data[0] & 1;
    u32 peer = wan ? 0 : 1 + (data[0] >> 1) % 4;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    rsc_callback(wan ? get_wan_cdef() : get_lan_cdef(), peer, 100, text.data(), static_cast<u32>(text.size()));
    if (!wan) cb_lan(peer, 100, &text[0], static_cast<u32>(text.size()));
    fake_net::ClearWrites();
    // A subscription from the server stays for good: a tree kept across
    // inputs would make every later emit walk all earlier inputs' paths.
    evt_reset();
    return 0;
}
