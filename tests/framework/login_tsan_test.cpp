// Logins and logouts on one thread while others send and the fake overlay
// reports statuses and answers: no race, no deadlock.
#include <gtest/gtest.h>


#include <atomic>
#include <thread>
#include <vector>

#include "framework/asc.h"
#include "framework/fake_net.h"
#include "framework/init.h"
#include "framework/sys_reports.h"
#include "framework/watchdog.h"

namespace {

// Accepts every message at 337 and returns 0, so injected answers there have a handler that does
// nothing.
int Wan337(u32, char*) { return 0; }

TEST(LoginThreads, LoginsLogoutsSendsAndStatuses) {
    fake_net::Install();
    ASSERT_EQ(SysInit(sys_reports::Record), 0);
    ASSERT_EQ(LanNetworking(1), 1);
    SysRegistAS(337, Wan337);

    Watchdog watchdog(150, "login threads");
    std::atomic<bool> stop{false};
    std::thread sender([&] {
        while (!stop) {
            sendasc(0, 337, "a=1;", 4, SYS_FLAGS_CONTROL);
            NetSend("RAZUVUdurod", "a=1;", 4);
            sendasc(9, 337, "d1:a1:1e", 8, SYS_FLAGS_CONTROL);
            std::this_thread::yield();
        }
    });
    std::thread injector([&] {
        const std::string answer = fake_net::ServerPayload(
            334, "d3:SEQ1:17:ValueN043:d6:AsType3:3376:AsCode4:40016:AsName11:RAZUVUdurodee");
        for (int i = 0; !stop; ++i) {
            // The round number picks the status, one of four in turn; round 5, for example,
            // injects VYNETS_DISCONNECT.
            static const u16 statuses[] = {VYNETS_SUCCESS, VYNETS_DISCONNECT, VYNETS_FAIL, 12};
            fake_net::InjectWan(0, statuses[i % 4], "", true);
            fake_net::InjectWan(0, 3, answer, false);
            fake_net::InjectWan(0, 3, fake_net::ServerPayload(999, "MainCmd=25;Flag=1;"), false);
            fake_net::InjectLan(12, 0, VYNETS_DISCONNECT, "", true);
            fake_net::Drain();
        }
    });
    for (int i = 0; i < 100; ++i) {
        // Odd rounds log in with "pw" and even rounds with an empty password, so the 100 rounds
        // give 50 of each.
        SysLogin("123456$bob", i % 2 ? "pw" : "", "", "127.0.0.1", 5000, nullptr);
        DoSysUpdatePasswd("123456$bob", "pw", "pw");
        SysLogout();
    }
    // Stop is set only after every login has run, and both threads are joined before the final
    // login and SysExit, so no sender or injector call overlaps the shutdown.
    stop = true;
    sender.join();
    injector.join();
    // Still working afterwards: a login whose link comes up is reported.
    sys_reports::Take();
    SysLogin("123456$bob", "pw", "", "127.0.0.1", 5000, nullptr);
    fake_net::InjectWan(0, VYNETS_SUCCESS, "", true);
    EXPECT_TRUE(sys_reports::WaitCode(6));
    SysLogout();
    // The handler is unregistered with nullptr before SysExit.
    SysRegistAS(337, nullptr);
    SysExit();
}

}  // namespace
