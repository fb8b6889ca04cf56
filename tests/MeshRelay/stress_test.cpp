// Refresh, writes in both directions and peer churn from several threads at
// once through the router, with a watchdog against deadlocks. Meant for the
// ThreadSanitizer build.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "MeshRelay/MainRouter.h"
#include "MeshRelay/watchdog.h"
#include "NodeManger/EPLANPresence.h"
#include "NodeManger/fake_lan.h"

namespace {

// Four cameras, and a run of at least 1.5 seconds.
constexpr int kCameras = 4;
constexpr auto kRunFor = std::chrono::milliseconds(1500);

// Holds 0 for a camera until its presence has reached the callback; the churn thread connects only
// cameras with a known id.
std::array<std::atomic<u16>, kCameras> g_idOf{};  // camera index -> local id at the client
std::atomic<int> g_presence{0}, g_statuses{0}, g_commands{0}, g_media{0};

extern "C" void CountLan(u16 who, u16 channel, u16 type, u16 len, char* data) {
    (void)channel;
    if (!data) {
        ++g_statuses;
        return;
    }
    if (type == VYTP_TEST) {
        ++g_presence;
        std::string text(data, len);
        // The router's presence text holds the tag as "5:MacIP4:camN"; the match is 12 characters
        // long, so N, one digit for indices 0 to 3, sits at at+12.
        size_t at = text.find("5:MacIP4:cam");
        if (at != std::string::npos) g_idOf[text[at + 12] - '0'] = who;
    } else if (type == VYTP_OCMD) {
        ++g_commands;
    } else {
        ++g_media;
    }
}

// A camera's LAN UDP side that counts what reaches it and remembers its id
// for the client once connected.
struct Camera : VYUDPLanMessage {
    // Camera i listens on 10.0.2.i, port 6000, and its transport runs from construction.
    Camera(FakeLan& lan, int index)
        : ip("10.0.2." + std::to_string(index)), udp(lan, ip, 6000, this, 1, 10, true) {
        _VYHOSTInfo host;
        udp.Run(host);
    }
    void OnUDPLanReceiveDataBuf(u16, _RTSHead&, char*, int) override { ++received; }
    void UpdateUDPLanStatus(u16 lanIndex, u32, u16 status) override {
        // The cameras-to-client thread sends on this index, which stays 0 until the camera sees a
        // connect.
        if (status == VYNETS_CONNECTED) client = lanIndex;
    }
    std::string ip;
    std::atomic<int> received{0};
    std::atomic<u16> client{0};
    FakeLanUdp udp;
};

TEST(LanStress, RefreshWritesAndChurnFromSeveralThreads) {
    FakeLan lan;
    FakeFactory factory(lan, "10.0.0.1");
    std::vector<std::unique_ptr<Camera>> cameras;
    for (int i = 0; i < kCameras; ++i) cameras.emplace_back(new Camera(lan, i));
    // A raw router, taken down by UnInitLAN and DestoryMainRouter only after every thread has been
    // joined.
    MainRouter* router = MainRouter::CreateMainRouter(&factory);
    ASSERT_EQ(router->InitLAN(CountLan), 1);
    {
        // The watchdog's scope covers the threads until they are joined.
        Watchdog watchdog(120);
        // At least kRunFor, and on a slow machine until traffic has crossed
        // both ways and presences and statuses came up (at most a minute).
        const auto start = std::chrono::steady_clock::now();
        auto crossed = [&] {
            int received = 0;
            for (const auto& camera : cameras) received += camera->received;
            return received > 0 && g_commands.load() + g_media.load() > 0 && g_presence.load() > 0 &&
                   g_statuses.load() > 0;
        };
        auto running = [&] {
            auto now = std::chrono::steady_clock::now();
            return now < start + kRunFor || (now < start + std::chrono::seconds(60) && !crossed());
        };
        std::vector<std::thread> threads;
        threads.emplace_back([&] {  // presence refresh
            while (running()) {
                std::string text = ComposeLANPresence(time(nullptr));
                router->LanReFlash(text.c_str(), static_cast<u16>(text.size()));
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        threads.emplace_back([&] {  // cameras come and go, the client connects
            for (int round = 0; running(); ++round) {
                int i = round % kCameras;
                // Every third pass over all four cameras announces status 0, so they go away; for
                // example, rounds 8 to 11 send status 0 and rounds 12 to 19 send status 1.
                int status = (round / kCameras) % 3 == 2 ? 0 : 1;
                lan.Announce(cameras[i]->ip, "MainCmd=LocalData;status=" + std::to_string(status) +
                                                 ";Prot=6000;MacIP=cam" + std::to_string(i) + ";");
                if (u16 id = g_idOf[i]) router->LANConRemoteHostInfo(id);
                // Every 50th round removes the next camera's endpoint while the writers may be
                // using it.
                if (round % 50 == 49) router->RemLANEP(g_idOf[(i + 1) % kCameras]);
            }
        });
        for (int writer = 0; writer < 2; ++writer) {
            threads.emplace_back([&, writer] {  // client to cameras, commands and media
                char payload[64] = "payload";
                for (u32 round = 0; running(); ++round) {
                    // Writer 0 sends commands and writer 1 sends media, with the id rising each
                    // round.
                    _VYPacketInfo info{0, 2, 1024u + round, writer ? VYTP_RTP : VYTP_OCMD, 0};
                    router->LANNetWrite(g_idOf[round % kCameras], &info, payload, sizeof(payload));
                }
            });
        }
        threads.emplace_back([&] {  // cameras to client
            char payload[32] = {};
            for (int round = 0; running(); ++round) {
                Camera& camera = *cameras[round % kCameras];
                _RTSHead head;
                head.type = round % 2 ? VYTP_RTP : VYTP_OCMD;
                head.level = 2;
                head.id = 1024;
                head.length = VY_RTS_HEAD_SIZE + sizeof(payload);
                // Before a camera is connected, client is still 0 and the send goes to that index.
                camera.udp.SendNetData(camera.client, 0, head, payload, sizeof(payload), true);
            }
        });
        for (std::thread& thread : threads) thread.join();
    }
    router->UnInitLAN();
    MainRouter::DestoryMainRouter(router);
    // Cleared so no later test's router calls CountLan.
    g_lanCallBack = nullptr;

    int received = 0;
    for (const auto& camera : cameras) received += camera->received;
    EXPECT_GT(g_presence.load(), 0);
    EXPECT_GT(g_statuses.load(), 0);
    EXPECT_GT(received, 0);
    EXPECT_GT(g_commands.load() + g_media.load(), 0);
}

}  // namespace
