// The server link going up and down while other threads write to the server
// and peers come and go, all through one router; the WAN callback writes
// back into the router on every link-up, as the framework does. A watchdog
// aborts on a deadlock. Meant for the ThreadSanitizer build.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MeshRelay/MainRouter.h"
#include "MeshRelay/MeshRelay.h"
#include "MeshRelay/watchdog.h"
#include "NodeManger/fake_wan.h"

namespace {

constexpr auto kRunFor = std::chrono::milliseconds(1500);
const char kServerIp[] = "203.0.113.10";

std::atomic<int> g_linkUps{0}, g_answers{0}, g_other{0};

extern "C" void LoginOnLinkUp(u32 id, u16 type, u16 len, char* data) {
    (void)id;
    if (data) {
        if (type == VYTP_OCMD && len >= 2 && static_cast<u8>(data[0]) == (334 & 0xFF)) ++g_answers;
        else ++g_other;
        return;
    }
    if (type != VYNETS_SUCCESS) return;
    ++g_linkUps;
    _VYPacketInfo login{0, 0, 0, VYTP_OCMD, 0};
    char request[] = "\x4d\x01" "d4:User3:bobe";
    NetWrite(&login, request, sizeof(request) - 1);
}

// Waits on progress, within a bound far beyond any loaded machine's delay.
void WaitFor(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST(WanStressTest, LinkChurnWithConcurrentWrites) {
    Watchdog watchdog(120);
    FakeWan hub;
    FakeWan::Server server;
    server.host = kServerIp;
    server.port = 8080;
    server.text = "d8:ServerIP9:127.0.0.110:ServerPort4:3478e";
    hub.SetServer(server);
    hub.answerTests = true;
    FakeWanFactory factory(hub);
    std::unique_ptr<MainRouter> router(MainRouter::CreateMainRouter(&factory));
    g_MainRouter = router.get();
    ASSERT_EQ(InitWAN(LoginOnLinkUp), 0);
    SetMonPortInfoList("", 0);

    std::atomic<bool> stop{false};
    std::atomic<int> writes{0}, linkCycles{0};
    std::vector<std::thread> threads;
    // The login thread: connect, let the link come up and live a little, lose it.
    threads.emplace_back([&] {
        _VYHOSTInfo host;
        host.SetHost(kServerIp);
        host.port = 8080;
        host.protocol = VYNetProto::WANUDP;
        while (!stop) {
            int ups = g_linkUps;
            ConRemoteHostInfo(&host);
            // The link needs its test answered first; on a loaded machine
            // that may take long. Until a login was answered once, the link
            // also stays up until the answer is in.
            WaitFor([&] { return g_linkUps != ups; });
            if (g_answers == 0) WaitFor([] { return g_answers > 0; });
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            hub.Status(1, server.id, VYNETS_DISCONNECT);
            ++linkCycles;
        }
    });
    for (int w = 0; w < 2; ++w) {
        threads.emplace_back([&, w] {
            char payload[64] = "\x39\x05" "d7:MainCmd3:101e";
            _VYPacketInfo toServer{0, 0, 0, VYTP_OCMD, 0};
            _VYPacketInfo media{0, static_cast<u16>(1 + w), 9000, VYTP_RTP, 2};
            while (!stop) {
                NetWrite(&toServer, payload, 18);
                NetWrite(&media, payload, 40);
                ++writes;
            }
        });
    }
    // Peers on the local endpoint: links in and out, warnings, searches, a
    // public-address answer; the recorded calls are dropped as they pile up.
    threads.emplace_back([&] {
        u32 peer = 100000;
        std::string search = "d7:MainCmd2:264:VYID5:700007:DSTVYID6:100000e";
        std::string nat = "d5:NATIP12:198.51.100.77:NATPORT4:40005:HPOTO2:14e";
        // Router orders while the id is 0 (no MAINID): connects over a UDP
        // and a TCP address (the fake expires their tests), NAT tries, drops.
        std::string connect = "d7:MainCmd1:96:IPTYPE1:28:LOCALCNT1:28:NATIP_011:203.0.113.5"
                              "10:NATPORT_04:600010:NATPOTO_02:148:NATIP_111:203.0.113.7"
                              "10:NATPORT_12:8010:NATPOTO_11:37:DSTVYID";
        std::string natTry = "d7:MainCmd2:288:LOCALCNT1:18:NATIP_012:198.51.100.8"
                             "10:NATPORT_04:40007:DSTVYID";
        std::string drop = "d7:MainCmd2:104:VYID1:07:DSTVYID";
        auto order = [&](const std::string& text, u32 dst) {
            std::string id = std::to_string(dst);
            hub.Deliver(1, 0, OverlayPacket(VYTP_OCMD, server.id,
                                            U16(101) + text + std::to_string(id.size()) + ":" + id + "e"));
        };
        while (!stop) {
            ++peer;
            hub.Status(1, peer, VYNETS_CONNECTED);
            hub.Status(1, peer, VYNETS_WARN);
            hub.Deliver(1, 0, OverlayPacket(VYTP_IBCMD, peer, U16(101) + search));
            hub.Deliver(1, 1, OverlayPacket(VYTP_NATRSP, 0, nat));
            order(connect, peer);
            order(natTry, peer);
            order(drop, peer - 1);
            hub.Status(1, peer, VYNETS_CONOUT);
            if (peer % 64 == 0) hub.Clear();
            std::this_thread::sleep_for(std::chrono::microseconds(100));  // no backlog that refuses the link's packets
        }
    });

    std::this_thread::sleep_for(kRunFor);
    // However slowly the threads ran, each has done its part at least once.
    WaitFor([&] { return g_answers > 0 && writes > 0 && linkCycles > 0; });
    stop = true;
    for (std::thread& thread : threads) thread.join();
    UnInitWAN();
    g_MainRouter = nullptr;
    router.reset();
    printf("link cycles %d, link-ups %d, login answers %d, other reports %d, write rounds %d\n", linkCycles.load(),
           g_linkUps.load(), g_answers.load(), g_other.load(), writes.load());
    EXPECT_GT(g_linkUps.load(), 0);
    EXPECT_GT(g_answers.load(), 0);
    EXPECT_GT(writes.load(), 0);
}

}  // namespace
