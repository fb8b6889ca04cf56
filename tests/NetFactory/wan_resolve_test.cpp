// Name resolution of the WAN transport with the service's fallback server.
// Once a service name falls back, no name is looked up again in the
// process, so this runs alone in its own executable and in this order.
#include <gtest/gtest.h>

#include <functional>

#include "NetFactory/VYNetResolve.h"
#include "NetFactory/VYWanResolve.h"
#include "wan_fakes.h"
#include "wan_harness.h"

namespace {

// Moves the clock a second at a time, each step once the timer thread has
// read it, until done() holds; real time only bounds each step.
bool DriveUntil(DrivenClock& clock, std::function<bool()> done, u64 limitMs = 3000000) {
    for (u64 moved = 0; !done(); moved += 1000) {
        if (moved >= limitMs) return false;
        clock.Advance(1000);
        if (!clock.WaitReads(3)) return false;
    }
    return true;
}

}  // namespace

TEST(WanResolve, FallbackServerAndTheEndOfLookups) {
    VYSetServiceFallback("camtrove-test.invalid", "127.0.0.1");
    Recorder rec;
    DrivenClock clock;  // moved by the test, a second at a time
    u16 port = 0;
    auto wan = StartCenter(&rec, 77, port, &clock, 1);
    ASSERT_TRUE(wan);
    PlainPeer server;

    // A name that does not resolve and is no service name: the try goes
    // nowhere and the link fails.
    _VYHOSTInfo nowhere;
    nowhere.SetHost("nowhere.invalid");
    nowhere.port = server.port;
    wan->VYConnect(nowhere, 31);
    EXPECT_TRUE(DriveUntil(clock, [&] { return rec.WaitStatus(31, VYNETS_FAIL, 0); }));
    EXPECT_FALSE(VYWanDNSError());

    // A service name that does not resolve goes to the fallback server.
    _VYHOSTInfo service;
    service.SetHost("srv.camtrove-test.invalid");
    service.port = server.port;
    wan->VYConnect(service, 32);
    wanwire::Control tryPacket;
    ASSERT_TRUE(server.Expect(VYTP_TRY, tryPacket));
    EXPECT_TRUE(VYWanDNSError());

    // From now on nothing is looked up: a dotted address that is no service
    // name has nowhere to go, and an address server there is not set.
    _VYHOSTInfo dotted = Loopback(server.port);
    wan->VYConnect(dotted, 33);
    EXPECT_TRUE(DriveUntil(clock, [&] { return rec.WaitStatus(33, VYNETS_FAIL, 0); }));
    VYCmdPacket stun;
    stun.SetParam("ServerIP", std::string("127.0.0.1"));
    stun.SetParam("ServerPort", static_cast<int>(server.port));
    wan->SetNetBaseOption(VYNetOption::SetStunSrv, stun);
    for (int pass = 0; pass < 3; ++pass) {  // keep-alive passes that would query it
        clock.Advance(5000);
        ASSERT_TRUE(clock.WaitReads(3));
    }
    EXPECT_TRUE(server.Quiet(VYTP_NATREQ, 300));
    EXPECT_EQ(VYWanResolve("other.camtrove-test.invalid", false), "127.0.0.1");
}
