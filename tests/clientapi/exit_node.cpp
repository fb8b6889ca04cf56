// A program that ends in the middle of a live stream by exit(0), without
// vy_UnInitLAN, as a GUI may when it quits: the library's threads must be
// stopped before the statics they use are destroyed.
//
//   clientapi_exit_node <devid> <frames>
//
// Finds the LAN camera, opens its live video, and once that many frames
// arrived prints "EXIT <frames>" and calls exit(0) while the frames still
// flow. "TIMEOUT" and exit code 3 when that does not happen within 60 s.
//
// A destroyed static in use shows only now and then (and not at all where
// its destructor leaves its bytes as they were), so the order is checked
// where it is made too: a destructor of an object of this program registered
// once the client API starts may run before the API's exit handlers, while
// its threads still run. Each is printed before the exit as "LATE <object>
// <destructor>".
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "clientapi/clientapi.h"

namespace {

constexpr int kMaxLate = 32;
std::atomic<bool> g_starting{false};
std::atomic<int> g_late{0};
void* g_lateObject[kMaxLate];
void (*g_lateDestructor[kMaxLate])(void*);

// Whether the address lies in this program's own image (the libraries are
// linked in statically).
bool Ours(const void* address) {
    static Dl_info self = [] {
        Dl_info info{};
        dladdr(reinterpret_cast<void*>(&Ours), &info);
        return info;
    }();
    Dl_info info{};
    return address && dladdr(address, &info) && info.dli_fbase == self.dli_fbase;
}

// The symbol, else the offset in the image (for nm: internal names are not
// exported).
std::string Name(const void* address) {
    Dl_info info{};
    if (!dladdr(address, &info)) return "?";
    if (info.dli_sname) return info.dli_sname;
    char offset[32];
    snprintf(offset, sizeof offset, "+0x%zx",
             static_cast<size_t>(static_cast<const char*>(address) - static_cast<const char*>(info.dli_fbase)));
    return offset;
}

std::string g_devid;
std::atomic<int> g_handle{-1};
std::atomic<int> g_frames{0};

void Lan(void*, const char* devid, const char*, int handle, int, int status, const char*) {
    if (devid && g_devid == devid && status == 1) g_handle.store(handle);
}

void Video(void*, const char*, unsigned, char*, int, short, short, short, short, short fragment) {
    if (fragment == 0 || fragment == 1) g_frames.fetch_add(1);  // whole frames and last fragments
}

}  // namespace

// Every destructor of a static object is registered here on the object's
// first use; the real registration follows.
extern "C" int __cxa_atexit(void (*destructor)(void*), void* object, void* dso) {
    using Real = int (*)(void (*)(void*), void*, void*);
    static Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "__cxa_atexit"));
    if (g_starting.load() && Ours(object)) {
        int n = g_late.fetch_add(1);
        if (n < kMaxLate) {
            g_lateObject[n] = object;
            g_lateDestructor[n] = destructor;
        }
    }
    return real ? real(destructor, object, dso) : -1;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: clientapi_exit_node <devid> <frames>\n");
        return 2;
    }
    g_devid = argv[1];
    const int want = atoi(argv[2]);
    g_starting.store(true);
    vy_InitLAN(nullptr, Lan);
    vy_InitVideo(nullptr, Video);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool invited = false;
    while (std::chrono::steady_clock::now() < deadline) {
        if (g_frames.load() >= want) {
            const int late = g_late.load() < kMaxLate ? g_late.load() : kMaxLate;
            for (int i = 0; i < late; ++i)
                printf("LATE %s %s\n", Name(g_lateObject[i]).c_str(),
                       Name(reinterpret_cast<void*>(g_lateDestructor[i])).c_str());
            printf("EXIT %d\n", g_frames.load());
            fflush(stdout);
            exit(0);
        }
        if (!invited && g_handle.load() >= 0) {
            char callid[40] = {0};
            invited = vy_DoLanInvite(callid, g_handle.load(), "H264", 0) == 0;
        }
        // Until the link comes up with the presences.
        if (!invited) vy_LanRefresh();
        std::this_thread::sleep_for(std::chrono::milliseconds(invited ? 20 : 500));
    }
    printf("TIMEOUT handle %d frames %d\n", g_handle.load(), g_frames.load());
    vy_UnInitLAN();
    return 3;
}
