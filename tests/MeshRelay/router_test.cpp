/*
 * Exercises the router's LAN side and its flat C API against fake LAN transports, with no real
 * sockets. RecordLan copies every LAN callback into the fixture's LanLog, so each test waits on or
 * inspects that log after driving the router. Flat-API tests go through the global router made by
 * NetOpen, while the others build their own MainRouter over a FakeFactory. TearDown closes the
 * global router and clears the global LAN callback, so each test starts without either.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MeshRelay/MainRouter.h"
#include "MeshRelay/MeshRelay.h"
#include "NodeManger/EPLANPresence.h"
#include "NodeManger/fake_lan.h"
#include "NodeManger/fake_wan.h"
#include "NodeManger/lan_recorder.h"

namespace {

// Everything that reached the LAN callback; `id` holds the channel.
LanLog* g_calls = nullptr;

// The bytes are copied so the log still holds them after the callback returns; a null data pointer
// gives an empty string.
extern "C" void RecordLan(u16 who, u16 channel, u16 type, u16 len, char* data) {
    std::string copy = data ? std::string(data, len) : std::string();
    // A status report is told apart by null data, zero length and channel 0; its code then goes
    // into the status field and the type field stays 0, and the reverse for data.
    bool isStatus = data == nullptr && len == 0 && channel == 0;
    g_calls->Add(LanEvent{who, static_cast<u16>(isStatus ? type : 0), static_cast<u16>(isStatus ? 0 : type),
                          channel, copy, std::this_thread::get_id()},
                 false);
}

extern "C" void OtherCallback(u16, u16, u16, u16, char*) {}

class RouterTest : public ::testing::Test {
protected:
    // RecordLan dereferences g_calls unchecked, so it must point at this test's log before any
    // callback can fire.
    void SetUp() override { g_calls = &calls; }
    // NetClose drops the global router and the LAN callback is cleared by hand, so the next test's
    // routers find neither registered.
    void TearDown() override {
        NetClose();
        g_lanCallBack = nullptr;
        g_calls = nullptr;
    }
    LanLog calls;
};

// With no router, the void calls must just return, and every int call reports -1 except the pipe
// bind and unbind, which report 0.
TEST_F(RouterTest, FlatFunctionsWithoutRouterRefuse) {
    _VYPacketInfo info{0, 1, 337, VYTP_OCMD, 0};
    char data[] = "x";
    char buffer[4];
    _VYHOSTInfo host;
    // Closing first makes sure no router from an earlier test is present.
    NetClose();
    UnInitLAN();
    RemLANEP(1);
    LANReFlash("a=1;", 4);
    EXPECT_EQ(InitLAN(RecordLan), -1);
    EXPECT_EQ(LANNetWrite(1, &info, data, 1), -1);
    EXPECT_EQ(AddLANEP("10.0.0.9", 6000), -1);
    EXPECT_EQ(GetLANEPNodeInfo(1, buffer, 4), -1);
    EXPECT_EQ(GetLANMacIP(buffer, 4), -1);
    EXPECT_EQ(LANConRemoteHostInfo(1), -1);
    EXPECT_EQ(AddLocalHostInfo(&host), -1);
    EXPECT_EQ(NetBindPipe(1), 0);
    EXPECT_EQ(NetUnBindPipe(1), 0);
}

TEST_F(RouterTest, OpenInitAndCloseKeepTheFirstRegistration) {
    ASSERT_EQ(NetOpen(), 0);
    MainRouter* first = g_MainRouter;
    // A second NetOpen is refused and must leave the first router in place.
    EXPECT_EQ(NetOpen(), -1);
    EXPECT_EQ(g_MainRouter, first);
    _VYHOSTInfo host;
    EXPECT_EQ(AddLocalHostInfo(&host), 1);

    EXPECT_EQ(InitLAN(RecordLan), 1);
    // A second InitLAN with another callback is refused and the first callback stays registered.
    EXPECT_EQ(InitLAN(OtherCallback), -1);
    EXPECT_EQ(g_lanCallBack.load(), &RecordLan);

    // The real transports are not built here, so sends find no endpoint.
    _VYPacketInfo info{0, 1, 337, VYTP_OCMD, 0};
    char data[] = "x";
    char buffer[4];
    // A null packet info, null data or zero length each fails, as does the write to an endpoint
    // that does not exist.
    EXPECT_EQ(LANNetWrite(1, &info, data, 1), -1);
    EXPECT_EQ(LANNetWrite(1, nullptr, data, 1), -1);
    EXPECT_EQ(LANNetWrite(1, &info, nullptr, 1), -1);
    EXPECT_EQ(LANNetWrite(1, &info, data, 0), -1);
    EXPECT_EQ(GetLANEPNodeInfo(1, nullptr, 4), -1);
    EXPECT_EQ(GetLANEPNodeInfo(1, buffer, 0), -1);
    // A valid buffer for an unknown endpoint yields 0, not -1.
    EXPECT_EQ(GetLANEPNodeInfo(1, buffer, 4), 0);

    // UnInitLAN clears the callback, a second call does nothing harmful, and InitLAN then accepts
    // a different callback.
    UnInitLAN();
    EXPECT_EQ(g_lanCallBack.load(), nullptr);
    UnInitLAN();
    EXPECT_EQ(InitLAN(OtherCallback), 1) << "a new LAN manager after UnInitLAN";
    NetClose();
    EXPECT_EQ(g_MainRouter.load(), nullptr);
    EXPECT_EQ(NetOpen(), 0);
}

TEST_F(RouterTest, PassUpByTypeAndByteCounter) {
    FakeLan lan;
    FakeFactory factory(lan);
    std::unique_ptr<MainRouter> router(MainRouter::CreateMainRouter(&factory));
    ASSERT_EQ(router->InitLAN(RecordLan), 1);
    // This read resets the byte counter, so the later check sees only this test's packets.
    GetVYNETPacetketSize();

    size_t total = 0;
    // All 16 overlay types go in, but only types 3, 4 and 5 and the presence type come up, plus
    // the one status, which makes 5 events.
    for (u8 type = 0; type < 16; ++type) {
        std::string packet = OverlayPacket(type, 0x10401, "xyz");
        _RTSHead head;
        head.Unpack(packet.data());
        router->OnReceiveLANPipeData(9, head, &packet[0], static_cast<u16>(packet.size()));
        total += packet.size();
    }
    router->OnUpdateLANPipeStatus(7, VYNETS_SUCCESS);
    std::vector<LanEvent> events = calls.Events();
    ASSERT_EQ(events.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i].type, 3 + i);
        EXPECT_EQ(events[i].who, 9);
        // Head id 0x10401 gives channel 0x0401, its low 16 bits.
        EXPECT_EQ(events[i].id, 0x0401u) << "the channel is the head id's low 16 bits";
        EXPECT_EQ(events[i].data, "xyz");
    }
    EXPECT_EQ(events[3].type, VYTP_TEST);
    EXPECT_EQ(events[3].data, OverlayPacket(VYTP_TEST, 0x10401, "xyz")) << "a presence text goes up whole";
    EXPECT_EQ(events[4].who, 7);
    EXPECT_EQ(events[4].status, VYNETS_SUCCESS);
    // The counter adds the whole packet size of all 16 packets, passed or dropped, and reading it
    // sets it back to 0.
    EXPECT_EQ(GetVYNETPacetketSize(), total) << "dropped types count too";
    EXPECT_EQ(GetVYNETPacetketSize(), 0u);

    // Without a callback nothing is passed or counted.
    g_lanCallBack = nullptr;
    std::string packet = OverlayPacket(VYTP_OCMD, 337, "xyz");
    _RTSHead head;
    head.Unpack(packet.data());
    router->OnReceiveLANPipeData(9, head, &packet[0], static_cast<u16>(packet.size()));
    router->OnUpdateLANPipeStatus(7, VYNETS_SUCCESS);
    EXPECT_EQ(calls.Events().size(), 5u);
    EXPECT_EQ(GetVYNETPacetketSize(), 0u);
}

TEST_F(RouterTest, CameraFoundConnectedAndTalkedToThroughTheRouter) {
    FakeLan lan;
    FakeFactory factory(lan, "10.0.0.1");
    std::unique_ptr<MainRouter> router(MainRouter::CreateMainRouter(&factory));
    ASSERT_EQ(router->InitLAN(RecordLan), 1);
    TransportRecorder cameraLog;
    FakeLanUdp camera(lan, "10.0.0.9", 6000, &cameraLog, 1, 10, true);
    _VYHOSTInfo host;
    ASSERT_TRUE(camera.Run(host));

    // The announcement reaches the router as a presence event whose text names the camera's Ip and
    // carries its local id as VYID, the same id the event reports in who.
    lan.Announce("10.0.0.9", "MainCmd=LocalData;status=1;Prot=6000;MacIP=cam9;");
    ASSERT_TRUE(calls.WaitCount(1));
    LanEvent found = calls.Events()[0];
    EXPECT_EQ(found.type, VYTP_TEST);
    VYCmdPacket text(found.data);
    EXPECT_EQ(static_cast<std::string>(text.GetParam("Ip")), "10.0.0.9");
    EXPECT_EQ(static_cast<u16>(text.GetParam("VYID")), found.who);

    // Connecting returns 0 at once; the success status arrives later through the callback, hence
    // the wait.
    EXPECT_EQ(router->LANConRemoteHostInfo(found.who), 0);
    ASSERT_TRUE(calls.WaitCount(2));
    EXPECT_EQ(calls.Events()[1].status, VYNETS_SUCCESS);
    _VYPacketInfo request{0, 1, 337, VYTP_OCMD, 0};
    char body[] = "VY_RES_REQ";
    EXPECT_GT(router->LANNetWrite(found.who, &request, body, 10), 0);
    ASSERT_TRUE(cameraLog.WaitCount(2));
    // The camera's second event is the client's command wrapped as an overlay packet with level 1.
    EXPECT_EQ(cameraLog.Events()[1].data, OverlayPacket(VYTP_OCMD, 337, "VY_RES_REQ", 1));

    // The camera's first event tells which id it uses for the client, and the replies go back on
    // that id.
    u16 back = cameraLog.Events()[0].who;
    _RTSHead answer;
    answer.type = VYTP_OCMD;
    answer.id = 337;
    // The head length counts the 9 head bytes plus the 6 payload bytes.
    answer.length = 9 + 6;
    ASSERT_GT(camera.SendNetData(back, 0, answer, "answer", 6, true), 0);
    _RTSHead media;
    media.type = VYTP_RTP;
    media.level = 1;
    media.id = 1025;
    media.length = 9 + 5;
    ASSERT_GT(camera.SendNetData(back, 0, media, "frame", 5, true), 0);
    ASSERT_TRUE(calls.WaitCount(4));
    std::vector<LanEvent> events = calls.Events();
    // The answer and the frame may arrive in either order, so each event is checked by its type.
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(events[i].who, found.who);
        if (events[i].type == VYTP_OCMD) {
            EXPECT_EQ(events[i].id, 337u);
            EXPECT_EQ(events[i].data, "answer");
        } else {
            EXPECT_EQ(events[i].type, VYTP_RTP);
            EXPECT_EQ(events[i].id, 1025u);
            EXPECT_EQ(events[i].data, "frame");
        }
    }

    std::string presence = ComposeLANPresence(time(nullptr));
    // A refresh sends exactly one text on the fake LAN, marked as a client with status 1 and a
    // port.
    router->LanReFlash(presence.c_str(), static_cast<u16>(presence.size()));
    ASSERT_EQ(lan.Sent().size(), 1u);
    EXPECT_NE(lan.Sent()[0].find("MainCmd=LocalData;userType=vyclient;status=1;Prot="), std::string::npos);
}

// A camera on the router must know the tag its presence carries: clients
// name it by that tag in the messages every LAN device gets.
TEST_F(RouterTest, TheOwnTagIsTheOneThePresenceCarries) {
    FakeLan lan;
    FakeFactory factory(lan, "10.0.0.1");
    std::unique_ptr<MainRouter> router(MainRouter::CreateMainRouter(&factory));
    char buffer[64];
    // Before InitLAN there is no transport to take a tag from, so the call fails.
    EXPECT_EQ(router->GetLANMacIP(buffer, sizeof(buffer)), -1) << "no LAN yet";
    ASSERT_EQ(router->InitLAN(RecordLan), 1);
    int n = router->GetLANMacIP(buffer, sizeof(buffer));
    ASSERT_GT(n, 2);
    const std::string tag(buffer);
    EXPECT_EQ(tag.size(), static_cast<size_t>(n));
    EXPECT_EQ(tag, factory.lastLan->MacIP()) << "the transport's tag";

    // The presence given carries a foreign MacIP; the sent text must carry the router's own tag in
    // its place.
    std::string presence = "MainCmd=LocalData;userType=321;status=1;MacIP=00:11:22:33:44:55;";
    router->LanReFlash(presence.c_str(), static_cast<u16>(presence.size()));
    ASSERT_EQ(lan.Sent().size(), 1u);
    EXPECT_NE(lan.Sent()[0].find("MacIP=" + tag + ";"), std::string::npos) << lan.Sent()[0];

    // The buffer size must leave room for the NUL: n+1 bytes succeed and n bytes fail.
    EXPECT_EQ(router->GetLANMacIP(buffer, static_cast<u16>(n + 1)), n) << "the tag and its NUL just fit";
    EXPECT_EQ(router->GetLANMacIP(buffer, static_cast<u16>(n)), -1) << "no room for the NUL";
    EXPECT_EQ(router->GetLANMacIP(nullptr, 64), -1);
}

TEST_F(RouterTest, AddLANEPReturnsTheLocalIdAsSigned16Bits) {
    FakeLan lan;
    // The factory's last argument makes local ids start at 32768, so the signed 16-bit return
    // gives 32768 → -32768 and 32769 → -32767.
    FakeFactory factory(lan, "10.0.0.1", 0, 32768);
    std::unique_ptr<MainRouter> router(MainRouter::CreateMainRouter(&factory));
    ASSERT_EQ(router->InitLAN(RecordLan), 1);
    EXPECT_EQ(router->AddLANEP("10.0.0.9", 6000), -32768);
    EXPECT_EQ(router->AddLANEP("10.0.0.10", 6000), -32767);
    // Port 0 gives 0, not a new id.
    EXPECT_EQ(router->AddLANEP("10.0.0.11", 0), 0);
    router->RemLANEP(32768);
    // After RemLANEP of id 32768, the fake LAN no longer maps that address pair to a local id.
    EXPECT_EQ(lan.LocalIdAt("10.0.0.1", factory.lastLan->Port(), "10.0.0.9", 6000), 0);
}

}  // namespace
