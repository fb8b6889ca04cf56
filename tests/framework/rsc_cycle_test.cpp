// Dial, start, stream and hang up many times over while the peer's presence
// comes and goes, its media and requests keep arriving and the session
// checks fire: every thread that session control meets, at once.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "framework/rsc_harness.h"
#include "framework/watchdog.h"
#include "netfactory/VYNetCodes.h"

namespace {

const ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new rsc_harness::Framework);

constexpr int kCycles = 300;

TEST(RscCycles, DialHangUpWithPresenceChanges) {
    Watchdog dog(900, "rsc cycles");
    fakes::Reset();
    fakes::state().count_only = true;
    rsc_set_access_policy(&rsc_harness::kCamera);
    rsc_set_check_delays(5, 5);  // checks fire in the middle of the cycles
    std::atomic<bool> done{false};

    std::thread presence([&] {
        for (int i = 0; !done; ++i) {
            const char* text = i % 3 == 2 ? "MainCmd=LocalData;status=3;" : i % 2 ? "MainCmd=LocalData;status=1;VERSION=60;"
                                                                                  : "MainCmd=LocalData;status=2;VERSION=80;";
            fake_net::InjectLan(7, 100, VYTP_OCMD, text, false);
            fake_net::Drain();
            std::this_thread::yield();
        }
    });
    std::thread media([&] {
        std::string frame(600, 'x');
        for (int i = 0; !done; ++i) {
            rsc_lan_data_incoming(7, static_cast<u16>(1024 + i % 8), 4, &frame[0], static_cast<u16>(frame.size()));
            rsc_lan_data_incoming(7, static_cast<u16>(1024 + i % 8), 5, &frame[0], 20);
            std::this_thread::yield();
        }
    });

    for (int i = 0; i < kCycles; ++i) {
        char sid[RSC_SID_SIZE];
        GenerateSID(sid);
        if (i % 2) {
            // This node owns the source: dialled locally for peer 7.
            ASSERT_EQ(ExecDial(337, sid, "id=0;To=7;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;"), 0);
        } else {
            std::string request = std::string("MainCmd=VY_RES_REQ;AsCode=337;ftN0=src.Cam;ftN1=net.0;ftN2=sink.Show;sidN=") +
                                  sid + ";";
            fake_net::InjectLan(7, 100, VYTP_OCMD, request, false);
        }
        fake_net::InjectLan(7, 100, VYTP_OCMD, std::string("MainCmd=VYVPipeReady;sidN=") + sid + ";", false);
        if (i % 5 == 0) fake_net::ClearWrites();
        if (i % 3) RSCHangup(0, sid);
        else fake_net::InjectLan(7, 100, VYTP_OCMD, std::string("MainCmd=SessionDelete;sidN=") + sid + ";", false);
    }
    done = true;
    presence.join();
    media.join();
    fake_net::Drain();
    harness::Sync();
    device_stop();
    EXPECT_EQ(forest_count(), 0);
    EXPECT_EQ(fakes::state().opens, fakes::state().closes);
    rsc_set_check_delays(0, 0);
    rsc_set_access_policy(nullptr);
}

}  // namespace
