// Build, activate, stream through two reader roots, clean up and destroy,
// many times over, while a network thread keeps pushing jobs beside it.
#include <gtest/gtest.h>

#include <dirent.h>

#include <thread>

#include "framework/device_harness.h"
#include "framework/watchdog.h"

namespace {

using harness::Info;
using harness::RootOf;

// gtest runs a global environment's SetUp once before the tests of this binary and TearDown after
// them, so the framework starts once here.
const ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new harness::Framework);

// Counts this process's threads as the entries of /proc/self/task, skipping the dot entries; 0 if
// the directory cannot be opened.
int Threads() {
    int n = 0;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.') ++n;
        closedir(dir);
    }
    return n;
}

// True when some LAN write carried the given pipe id in nVYID.
bool SentOn(const std::vector<fake_net::Write>& writes, int pipe) {
    for (const fake_net::Write& w : writes)
        if (w.lan && w.info.nVYID == static_cast<u32>(pipe)) return true;
    return false;
}

TEST(DeviceCycles, ReadersCleanUpsAndNetworkPushes) {
    Watchdog dog(1200, "device cycles");
    fakes::Reset();
    device_initialize();
    // Counted before device_start so the last check shows device_stop ended every thread it
    // started.
    int threads_before = Threads();
    ASSERT_EQ(device_start(), 0);

    std::atomic<bool> stop{false};
    // Runs beside the cycles until stop is set, pushing media, in-band text and, every 16th round,
    // a clean-up for uid 99 onto the same queue.
    std::thread network([&] {
        std::string block(512, 'n');
        std::string text("event=motion;\0", 14);
        for (unsigned i = 0; !stop; ++i) {
            harness::Inflate(7, get_lan_cdef(), 1500 + static_cast<int>(i % 4), block);
            harness::Inband(0, fakes::Local(), static_cast<int>(i % 64), text);
            if (i % 16 == 0)
                cmdq_push("Tree_cleanup_byuid", Tree_cleanup_byuid, const_cast<char*>("Present_0"), nullptr, 99);
            std::this_thread::sleep_for(std::chrono::microseconds(200));  // pacing, not a wait
        }
    });

    const int kCycles = 1000;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        fake_net::ClearWrites();
        MTreeNode* a = harness::Pipe("pa", {Info(fakes::Local(), "a.Thread"), Info(get_lan_cdef(), "net.0")});
        MTreeNode* b = harness::Pipe("pb", {Info(fakes::Local(), "b.Thread"), Info(get_lan_cdef(), "net.0")});
        ASSERT_TRUE(a && b);
        int pipe_a = a->xfd, pipe_b = b->xfd;
        fakes::Script(RootOf(a)->node.xfd, "block a");
        fakes::Script(RootOf(b)->node.xfd, "block b");
        harness::PeerNode(a, 7, "sa", true);
        harness::PeerNode(b, 7, "sb", true);
        // Each cycle goes on only after both readers' blocks have gone out on their own pipes.
        ASSERT_TRUE(fake_net::WaitWrites(
            [&](const std::vector<fake_net::Write>& w) { return SentOn(w, pipe_a) && SentOn(w, pipe_b); }))
            << "cycle " << cycle;
        // Even cycles end both sessions through a clean-up of uid 7; odd cycles destroy each by
        // sid as a hang-up.
        if (cycle % 2 == 0) {
            cmdq_push("Tree_cleanup_byuid", Tree_cleanup_byuid, const_cast<char*>("Sigoff"), nullptr, 7);
        } else {
            harness::Destroy("sa", "hangup");
            harness::Destroy("sb", "hangup");
        }
        // Waits for the queued clean-up to finish before the next cycle builds again.
        harness::Sync();
    }
    stop = true;
    network.join();
    device_stop();
    // After 1000 cycles no tree is left, every open was closed and the thread count is back to its
    // start.
    EXPECT_EQ(forest_count(), 0);
    EXPECT_EQ(fakes::state().opens, fakes::state().closes);
    EXPECT_EQ(Threads(), threads_before);
}

}  // namespace
