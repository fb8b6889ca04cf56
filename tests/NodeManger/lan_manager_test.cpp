/*
 * Tests of the LAN node manager over an in-memory fake LAN: each camera is a fake LAN UDP
 * transport bound at an address, presence texts are announced through the fake LAN, and a recorder
 * stands in for the manager's upward listener, logging each status and data report with the
 * sender's id and the thread it came on. The fixture builds one manager per test on a factory
 * bound at the client address; the free tests build their own managers, two of them cross-wired.
 * The recorder's gate holds reports back, so the tests can check which lane overtakes which:
 * presence texts, statuses and commands, and media.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "NodeManger/EPLANodeManger.h"
#include "NodeManger/fake_lan.h"
#include "NodeManger/lan_recorder.h"
#include "support/rts_head.h"

namespace {

// The manager's own address: the factory binds its transports here, and a presence announced from
// it is the manager's own echo.
const char* const kClientIp = "10.0.0.1";

// Builds a presence text where status 1 announces and 0 withdraws, e.g. (1, 6000, "cam9") gives
// "MainCmd=LocalData;userType=camera;status=1;Prot=6000;MacIP=cam9;". `extra` is appended after
// the last semicolon, so it must end with its own ';'.
std::string CameraText(int status, u16 port, const std::string& tag, const std::string& extra = "") {
    return "MainCmd=LocalData;userType=camera;status=" + std::to_string(status) + ";Prot=" +
           std::to_string(port) + ";MacIP=" + tag + ";" + extra;
}

using vytest::Head;

// Packs the head and appends the payload. This is the form in which the manager passes data up and
// the LAN sends it; the tests below read the payload from offset 9, the end of the packed head.
std::string Packet(const _RTSHead& head, const std::string& payload) {
    char packed[VY_RTS_HEAD_SIZE];
    head.Pack(packed);
    return std::string(packed, VY_RTS_HEAD_SIZE) + payload;
}

// A camera's side of the fake LAN: a LAN UDP transport bound at ip:port.
struct Camera {
    // Members are built in declaration order, so `log` exists before `udp` is given its address.
    // Run is called with an empty host record.
    Camera(FakeLan& lan, const std::string& ip, u16 port) : ip(ip), port(port), udp(lan, ip, port, &log, 1, 10, true) {
        _VYHOSTInfo host;
        udp.Run(host);
    }
    // Sends one frame to the peer it knows under `id`.
    int Send(u16 id, u8 type, u8 level, u32 headId, const std::string& payload) {
        _RTSHead head = Head(type, level, headId, payload.size());
        // Sends on channel 0 with blocking; the tests expect a positive result for a frame that
        // went out.
        return udp.SendNetData(id, 0, head, payload.data(), static_cast<u16>(payload.size()), true);
    }
    std::string ip;
    u16 port;
    TransportRecorder log;
    FakeLanUdp udp;
};

class LanManagerTest : public ::testing::Test {
protected:
    // A fresh manager for each test, reporting to `up`. It is held in a unique_ptr and declared
    // last, so it is built after `lan` and `factory` and destroyed before them.
    void SetUp() override { manager.reset(new EPLANodeManger(&up, true, &factory)); }

    // Registers and connects the camera; returns the manager's local id for
    // it and the camera's id for the manager.
    std::pair<u16, u16> Connect(Camera& camera) {
        // JoinLAN returns a nonzero local id for a valid address, and LANConRemoteHostInfo returns
        // 0 when it starts the connect. One more upward report must follow, with VYNETS_SUCCESS.
        // The camera's first transport event carries the id it knows the manager under.
        u16 id = static_cast<u16>(manager->JoinLAN(camera.ip.c_str(), camera.port));
        EXPECT_NE(id, 0);
        size_t before = up.Events().size();
        EXPECT_EQ(manager->LANConRemoteHostInfo(id), 0);
        EXPECT_TRUE(up.WaitCount(before + 1));
        EXPECT_EQ(up.Events().back().status, VYNETS_SUCCESS);
        EXPECT_TRUE(camera.log.WaitCount(1));
        return {id, camera.log.Events().at(0).who};
    }
    u16 IdAtManager(const Camera& camera) {
        // Asks the fake LAN which local id the manager's LAN UDP endpoint (client address and its
        // port) holds for the camera's address; 0 means none.
        return lan.LocalIdAt(kClientIp, manager->GetLANPort(), camera.ip, camera.port);
    }

    FakeLan lan;
    FakeFactory factory{lan, kClientIp};
    ManagerRecorder up;
    std::unique_ptr<EPLANodeManger> manager;
};

TEST_F(LanManagerTest, CameraAnnouncementsAddAndRemoveLanPeers) {
    Camera cam(lan, "10.0.0.9", 6000);
    lan.Announce(cam.ip, CameraText(1, 6000, "cam9"));
    // Two identical announcements give two reports with the same id: the second one updates the
    // peer and does not add another.
    lan.Announce(cam.ip, CameraText(1, 6000, "cam9"));
    ASSERT_TRUE(up.WaitCount(2));
    u16 who = IdAtManager(cam);
    ASSERT_NE(who, 0);
    for (const LanEvent& event : up.Events()) {
        EXPECT_EQ(event.who, who);
        EXPECT_EQ(event.type, VYTP_TEST);
        ASSERT_EQ(event.data.front(), 'd') << "passed up in bencode form";
        VYCmdPacket text(event.data);
        EXPECT_EQ(static_cast<std::string>(text.GetParam("Ip")), cam.ip);
        EXPECT_EQ(static_cast<int>(text.GetParam("VYID")), who);
        EXPECT_EQ(static_cast<std::string>(text.GetParam("MacIP")), "cam9");
    }

    // Withdrawal without "VYID": found by address, reported with the old id.
    lan.Announce(cam.ip, CameraText(0, 6000, "cam9"));
    // The withdrawal is the third report, and afterwards the address maps to no id.
    ASSERT_TRUE(up.WaitCount(3));
    EXPECT_EQ(up.Events()[2].who, who);
    EXPECT_EQ(IdAtManager(cam), 0);

    // Dropped: a withdrawal of an unknown peer, "Prot" 0, no address, no text.
    lan.Announce(cam.ip, CameraText(0, 6000, "cam9"));
    lan.Announce(cam.ip, CameraText(1, 0, "cam9"));
    lan.Announce("", CameraText(1, 6000, "cam9"));
    lan.Announce(cam.ip, "");
    Camera fence(lan, "10.0.0.10", 6001);
    // A fence: announced after the four inputs that are dropped. When it comes in as the fourth
    // report, none of the four produced one, and the 100 ms wait then confirms that nothing else
    // follows.
    lan.Announce(fence.ip, CameraText(1, 6001, "cam10"));
    ASSERT_TRUE(up.WaitCount(4));
    EXPECT_EQ(up.Events()[3].who, IdAtManager(fence));
    EXPECT_FALSE(up.WaitCount(5, 100));
}

TEST_F(LanManagerTest, OwnEchoOtherClientsAndForgedIdsAreNotObeyed) {
    Camera a(lan, "10.0.0.9", 6000), b(lan, "10.0.0.10", 6001);
    lan.Announce(a.ip, CameraText(1, a.port, "camA"));
    lan.Announce(b.ip, CameraText(1, b.port, "camB"));
    ASSERT_TRUE(up.WaitCount(2));
    u16 idA = IdAtManager(a), idB = IdAtManager(b);
    ASSERT_NE(idA, idB);

    // The manager's own echo (its own address and tag) and a presence from another client
    // (userType=vyclient) must yield no report; the total of four events checks this.
    lan.Announce(kClientIp, "MainCmd=LocalData;status=1;Prot=7000;MacIP=" + manager->GetMacIPTag() + ";");
    lan.Announce("10.0.0.20", "MainCmd=LocalData;userType=vyclient;status=1;Prot=7000;MacIP=other;");
    // B withdraws naming A's id, A re-announces naming B's: each text's own
    // sender is the one that counts.
    lan.Announce(b.ip, CameraText(0, b.port, "camB", "VYID=" + std::to_string(idA) + ";"));
    lan.Announce(a.ip, CameraText(1, a.port, "camA", "VYID=" + std::to_string(idB) + ";"));
    ASSERT_TRUE(up.WaitCount(4));
    std::vector<LanEvent> events = up.Events();
    EXPECT_EQ(events.size(), 4u);
    // B's withdrawal is reported under B's own id even though its text names idA, and it removes
    // B, not A.
    EXPECT_EQ(events[2].who, idB);
    EXPECT_EQ(events[3].who, idA);
    EXPECT_EQ(static_cast<int>(VYCmdPacket(events[3].data).GetParam("VYID")), idA);
    EXPECT_EQ(IdAtManager(a), idA);
    EXPECT_EQ(IdAtManager(b), 0);
    EXPECT_EQ(factory.lastLan->MacIP(), manager->GetMacIPTag()) << "the tag goes to the LAN transport";
}

TEST_F(LanManagerTest, StatusesAndCommandsOvertakeQueuedPresenceTexts) {
    Camera cam(lan, "10.0.0.9", 6000);
    std::pair<u16, u16> ids = Connect(cam);
    // Closing the non-media lane holds the camera's presence (event 1; event 0 is Connect's
    // status). Behind it wait three more presences, then a command and a disconnect status.
    up.SetGate(false, false);
    lan.Announce(cam.ip, CameraText(1, cam.port, "cam9"));
    ASSERT_TRUE(up.WaitHeld(1));
    for (int i = 0; i < 3; ++i) lan.Announce("10.0.1." + std::to_string(i), CameraText(1, 7000, "c" + std::to_string(i)));
    ASSERT_GT(cam.Send(ids.second, VYTP_OCMD, 0, 337, "cmd"), 0);
    manager->OnUpdateEPStatus(ids.first, 1, VYNETS_DISCONNECT);
    up.SetGate(false, true);
    // Order after release: the presence already held, then the command and the status, then the
    // three queued presences. So a command or status overtakes queued presences but not one
    // already being handed over.
    ASSERT_TRUE(up.WaitCount(7));
    std::vector<LanEvent> events = up.Events();
    EXPECT_EQ(events[1].type, VYTP_TEST);
    EXPECT_EQ(events[2].type, VYTP_OCMD);
    EXPECT_EQ(events[2].who, ids.first);
    EXPECT_EQ(events[3].status, VYNETS_DISCONNECT);
    for (int i = 4; i < 7; ++i) EXPECT_EQ(events[i].type, VYTP_TEST);
}

TEST_F(LanManagerTest, MediaTravelsInItsOwnLane) {
    Camera cam(lan, "10.0.0.9", 6000);
    std::pair<u16, u16> ids = Connect(cam);
    // Holding only the media lane: the command sent after the held frame must still arrive as the
    // second event.
    up.SetGate(true, false);
    ASSERT_GT(cam.Send(ids.second, VYTP_RTP, 1, 1024, "frame"), 0);
    ASSERT_TRUE(up.WaitHeld(1));
    ASSERT_GT(cam.Send(ids.second, VYTP_OCMD, 0, 337, "cmd"), 0);
    ASSERT_TRUE(up.WaitCount(2)) << "a command must not wait behind held media";
    up.SetGate(true, true);
    ASSERT_TRUE(up.WaitCount(3));
    std::vector<LanEvent> events = up.Events();
    EXPECT_EQ(events[1].type, VYTP_OCMD);
    EXPECT_EQ(events[2].type, VYTP_RTP);
    EXPECT_EQ(events[2].who, ids.first);
    EXPECT_EQ(events[2].id, 1024u);
    // A level 1 frame on this link comes up unchanged, head and payload alike, on a thread other
    // than the command's.
    EXPECT_EQ(events[2].data, Packet(Head(VYTP_RTP, 1, 1024, 5), "frame"));
    EXPECT_NE(events[1].thread, events[2].thread);
}

TEST_F(LanManagerTest, KeyFrameLevelIsWrittenIntoTheMediaHeader) {
    struct Case {
        u8 type;
        u16 tag;
        u8 level;
        std::string payload;
        int word;  // expected first payload word; -1: dropped
    };
    // The first payload word is little endian. The cases show level 2 setting bit 15 (0x1234
    // becomes 0x9234) and level 3 setting bits 15 and 14 (0x0001 becomes 0xC001) on tags 2 and 3.
    // Tag 1, levels 0 and 1, and VYTP_INBAND leave the word alone; level 0 does not clear bits
    // already set (0xC000 stays). A one-byte payload that would be rewritten is dropped, but on
    // tag 1 it passes.
    const std::vector<Case> cases = {
        {VYTP_RTP, 3, 2, std::string("\x34\x12", 2) + "x", 0x9234},
        {VYTP_RTP, 2, 3, std::string("\x01\x00", 2), 0xC001},
        {VYTP_RTP, 3, 3, std::string("\xFF\xFF", 2), 0xFFFF},
        {VYTP_RTP, 1, 2, std::string("\x34\x12", 2), 0x1234},
        {VYTP_RTP, 3, 1, std::string("\x34\x12", 2), 0x1234},
        {VYTP_RTP, 3, 0, std::string("\x00\xC0", 2), 0xC000},
        {VYTP_INBAND, 3, 2, std::string("\x34\x12", 2), 0x1234},
        {VYTP_RTP, 3, 2, "x", -1},  // too short for the header it would rewrite
        {VYTP_RTP, 1, 2, "x", 'x'},
    };
    for (const Case& c : cases) {
        _RTSHead head = Head(c.type, c.level, 1024, c.payload.size());
        std::string packet = Packet(head, c.payload);
        manager->OnReceiveData(1, c.tag, head, &packet[0], static_cast<u16>(packet.size()));
    }
    size_t delivered = 0;
    for (const Case& c : cases) delivered += c.word >= 0;
    ASSERT_TRUE(up.WaitCount(delivered));
    std::vector<LanEvent> events = up.Events();
    ASSERT_EQ(events.size(), delivered);
    size_t next = 0;
    for (const Case& c : cases) {
        if (c.word < 0) continue;
        const std::string& data = events[next++].data;
        // Bytes 9 and 10 are the payload's first word, low byte first; a one-byte payload gives
        // just byte 9, so the case expects 'x'.
        int word = static_cast<u8>(data[9]) | (data.size() > 10 ? static_cast<u8>(data[10]) << 8 : 0);
        EXPECT_EQ(word, c.word) << "tag " << c.tag << " level " << int(c.level);
    }
}

TEST_F(LanManagerTest, ShortAndUnhandledPacketsAreDropped) {
    // Each of these head types is dropped. So is an OCMD packet one byte shorter than a head,
    // while the full one is passed up unchanged, with the tag 10 as its sender.
    for (u8 type : {0, 1, 2, 6, 7, 8, 9, 10, 12, 13, 14, 15}) {
        _RTSHead head = Head(type, 0, 337, 3);
        std::string packet = Packet(head, "abc");
        manager->OnReceiveData(1, 10, head, &packet[0], static_cast<u16>(packet.size()));
    }
    _RTSHead head = Head(VYTP_OCMD, 0, 337, 3);
    std::string packet = Packet(head, "abc");
    manager->OnReceiveData(1, 10, head, &packet[0], VY_RTS_HEAD_SIZE - 1);
    manager->OnReceiveData(1, 10, head, &packet[0], static_cast<u16>(packet.size()));
    ASSERT_TRUE(up.WaitCount(1));
    EXPECT_FALSE(up.WaitCount(2, 100));
    EXPECT_EQ(up.Events()[0].type, VYTP_OCMD);
    EXPECT_EQ(up.Events()[0].who, 10);
    EXPECT_EQ(up.Events()[0].data, packet);
}

TEST_F(LanManagerTest, WritePipeDataBuildsTheHeadAndPicksTheEndpoint) {
    Camera cam(lan, "10.0.0.9", 6000);
    std::pair<u16, u16> ids = Connect(cam);
    // Only the low bits of level and type reach the head.
    _VYPacketInfo info{0, 0x7, 0x12345678, 0x13, 2};
    char payload[] = "abc";
    // The expected frame is the nine-byte head the manager builds from `info`, followed by "abc".
    const std::string expected("\x3E\x00\x00\x0C\x00\x78\x56\x34\x12" "abc", 12);

    // Destination 0 goes to the broadcast endpoint (lan.Sent); a connected id goes to its peer
    // with the block flag set.
    EXPECT_EQ(manager->WritePipeData(0, info, payload, 3), 3);
    ASSERT_EQ(lan.Sent().size(), 1u);
    EXPECT_EQ(lan.Sent()[0], expected) << "destination 0 is the broadcast endpoint";

    EXPECT_EQ(manager->WritePipeData(ids.first, info, payload, 3), 3);
    ASSERT_TRUE(cam.log.WaitCount(2));
    EXPECT_EQ(cam.log.Events()[1].data, expected);
    EXPECT_TRUE(factory.lastLan->LastBlockFlag());

    EXPECT_EQ(manager->WritePipeData(ids.first + 1, info, payload, 3), -1);
    // 0xFFFF - 9 + 1 = 65527 payload bytes plus the 9-byte head make 65536, which no u16 length
    // holds, so the call returns -1. One byte less makes exactly 0xFFFF and is sent whole.
    std::vector<char> big(0xFFFF - VY_RTS_HEAD_SIZE + 1, 'x');
    EXPECT_EQ(manager->WritePipeData(ids.first, info, big.data(), static_cast<u16>(big.size())), -1);
    EXPECT_EQ(manager->WritePipeData(ids.first, info, big.data(), static_cast<u16>(big.size() - 1)),
              static_cast<int>(big.size() - 1));
}

TEST_F(LanManagerTest, JoinConnectAndLeave) {
    // An empty or null address, or port 0, registers nothing and returns 0.
    EXPECT_EQ(manager->JoinLAN("", 6000), 0);
    EXPECT_EQ(manager->JoinLAN(nullptr, 6000), 0);
    EXPECT_EQ(manager->JoinLAN("10.0.0.9", 0), 0);
    Camera cam(lan, "10.0.0.9", 6000);
    std::pair<u16, u16> ids = Connect(cam);
    // Joining an address already known returns its existing id, and LANConRemoteHostInfo returns 1
    // for a peer that is already connected.
    EXPECT_EQ(manager->JoinLAN("10.0.0.9", 6000), ids.first);
    EXPECT_EQ(manager->LANConRemoteHostInfo(ids.first), 1);
    EXPECT_EQ(cam.log.Events()[0].status, VYNETS_CONNECTED);
    char buffer[8];
    EXPECT_EQ(manager->GetLANEPNodeInfo(ids.first, buffer, sizeof(buffer)), 0);
    // Leaving drops the peer from the LAN endpoint and from the manager, which then answers -1 for
    // its id.
    manager->LeaveLAN(ids.first);
    EXPECT_EQ(IdAtManager(cam), 0);
    EXPECT_EQ(manager->LANConRemoteHostInfo(ids.first), -1);
}

TEST_F(LanManagerTest, ReFlashAnnouncesWithPortAndTagAndDropsOnlyWaitingPresenceTexts) {
    manager->ReFlash("a=1;b=x;", 0);
    manager->ReFlash("d1:ai5ee", 0);
    // Only the first two texts are sent. The semicolon text goes out as given and the bencode one
    // as "a=5;"; the unparsable text goes nowhere. Each gets the port and tag appended, a trailing
    // NUL, and a VYTP_TEST head with id 0.
    manager->ReFlash("not a message", 0);
    std::vector<std::string> sent = lan.Sent();
    ASSERT_EQ(sent.size(), 2u);
    const std::string tail = "Prot=" + std::to_string(manager->GetLANPort()) + ";MacIP=" + manager->GetMacIPTag() + ";";
    const std::string texts[] = {"a=1;b=x;" + tail, "a=5;" + tail};
    for (int i = 0; i < 2; ++i) {
        std::string text = texts[i] + std::string(1, '\0');
        EXPECT_EQ(sent[i], Packet(Head(VYTP_TEST, 0, 0, text.size()), text));
    }

    // A refresh while reports wait: the presence texts go (a new round of
    // answers follows), the status and the command behind them do not.
    Camera cam(lan, "10.0.0.9", 6000);
    std::pair<u16, u16> ids = Connect(cam);
    size_t before = up.Events().size();
    up.SetGate(false, false);
    manager->OnUpdateEPStatus(1, 1, VYNETS_SUCCESS);
    ASSERT_TRUE(up.WaitHeld(1));
    lan.Announce("10.0.1.1", CameraText(1, 7000, "c1"));
    manager->OnUpdateEPStatus(2, 1, VYNETS_SUCCESS);
    ASSERT_GT(cam.Send(ids.second, VYTP_OCMD, 0, 337, "SessionStart"), 0);
    lan.Announce("10.0.1.2", CameraText(1, 7000, "c2"));
    // Between the held status 1 and status 4 wait two presences, status 2 and a command. The
    // refresh drops the two presences, so exactly four reports follow, in their original order.
    manager->ReFlash("a=1;", 0);
    manager->OnUpdateEPStatus(4, 1, VYNETS_SUCCESS);
    up.SetGate(false, true);
    ASSERT_TRUE(up.WaitCount(before + 4));
    EXPECT_FALSE(up.WaitCount(before + 5, 100));
    std::vector<LanEvent> events = up.Events();
    EXPECT_EQ(events[before].who, 1);
    EXPECT_EQ(events[before + 1].who, 2);
    EXPECT_EQ(events[before + 2].type, VYTP_OCMD);
    EXPECT_EQ(events[before + 2].who, ids.first);
    EXPECT_EQ(events[before + 3].who, 4);
}

TEST(LanManagerFailures, EndpointsThatFailLeaveTheManagerAnsweringMinusOne) {
    for (bool broadcastFails : {true, false}) {
        SCOPED_TRACE(broadcastFails ? "broadcast fails" : "LAN UDP fails");
        FakeLan lan;
        Camera cam(lan, "10.0.0.9", 6000);
        FakeFactory factory(lan, kClientIp);
        // Without a broadcast endpoint no LAN UDP endpoint is made at all.
        factory.broadcastRuns = !broadcastFails;
        factory.lanRuns = !factory.broadcastRuns;
        ManagerRecorder up;
        EPLANodeManger manager(&up, true, &factory);
        EXPECT_EQ(manager.GetLANPort(), 0);
        EXPECT_EQ(manager.JoinLAN("10.0.0.9", 6000), 0);
        EXPECT_EQ(manager.LANConRemoteHostInfo(10), -1);
        _VYPacketInfo info{0, 1, 337, VYTP_OCMD, 0};
        char payload[] = "x";
        EXPECT_EQ(manager.WritePipeData(10, info, payload, 1), -1);
        // Destination 0 needs only the broadcast endpoint, so it still sends when just the LAN UDP
        // failed.
        EXPECT_EQ(manager.WritePipeData(0, info, payload, 1), broadcastFails ? -1 : 1);
    }
}

// A camera that announces all the time: its presences reach a manager while
// it is still making its endpoints. ThreadSanitizer sees the order.
TEST(LanManagers, PresencesDuringStartUpFindTheEndpointsMade) {
    FakeLan lan;
    Camera cam(lan, "10.0.0.9", 6000);
    FakeFactory factory(lan, kClientIp);
    std::atomic<bool> stop{false};
    std::thread camera([&] {
        while (!stop) lan.Announce(cam.ip, CameraText(1, cam.port, "cam9"));
    });
    // Each of 20 managers is built while the camera keeps announcing. Its first report must find
    // the LAN UDP endpoint already holding an id for the camera.
    for (int i = 0; i < 20; ++i) {
        ManagerRecorder up;
        EPLANodeManger manager(&up, true, &factory);
        ASSERT_TRUE(up.WaitCount(1));
        EXPECT_NE(lan.LocalIdAt(kClientIp, manager.GetLANPort(), cam.ip, cam.port), 0);
    }
    stop = true;
    camera.join();
}

TEST(LanManagers, CrossWiredManagersExchangeBothLanesInOrder) {
    FakeLan lan;
    FakeFactory factoryA(lan, "10.0.0.1"), factoryB(lan, "10.0.0.2");
    ManagerRecorder upA, upB;
    EPLANodeManger a(&upA, true, &factoryA), b(&upB, true, &factoryB);

    // A joins B at B's LAN port: A's first report is VYNETS_SUCCESS, and B's is VYNETS_CONNECTED,
    // carrying the id B knows A under.
    u16 bAtA = static_cast<u16>(a.JoinLAN("10.0.0.2", b.GetLANPort()));
    ASSERT_EQ(a.LANConRemoteHostInfo(bAtA), 0);
    ASSERT_TRUE(upA.WaitCount(1));
    ASSERT_TRUE(upB.WaitCount(1));
    EXPECT_EQ(upA.Events()[0].status, VYNETS_SUCCESS);
    EXPECT_EQ(upB.Events()[0].status, VYNETS_CONNECTED);
    u16 aAtB = upB.Events()[0].who;

    const int n = 300;
    for (int i = 0; i < n; ++i) {
        std::string command = "cmd" + std::to_string(i), frame = "frame" + std::to_string(i);
        // Commands and media frames are interleaved on one link; each lane must keep its own
        // order, which the counters check.
        _VYPacketInfo cmd{0, 1, 337, VYTP_OCMD, 0}, media{0, 1, 1024, VYTP_RTP, 2};
        ASSERT_GT(a.WritePipeData(bAtA, cmd, &command[0], static_cast<u16>(command.size())), 0);
        ASSERT_GT(a.WritePipeData(bAtA, media, &frame[0], static_cast<u16>(frame.size())), 0);
    }
    std::string reply = "answer";
    _VYPacketInfo cmd{0, 1, 337, VYTP_OCMD, 0};
    ASSERT_GT(b.WritePipeData(aAtB, cmd, &reply[0], static_cast<u16>(reply.size())), 0);

    // B's count is its one status plus 2n data reports; the loop skips the status, whose type is
    // 0.
    ASSERT_TRUE(upB.WaitCount(1 + 2 * n));
    int commands = 0, frames = 0;
    for (const LanEvent& event : upB.Events()) {
        if (event.type == 0) continue;
        EXPECT_EQ(event.who, aAtB);
        if (event.type == VYTP_OCMD) {
            EXPECT_EQ(event.data.substr(9), "cmd" + std::to_string(commands++));
            EXPECT_EQ(event.id, 337u);
        } else {
            EXPECT_EQ(event.data.substr(9), "frame" + std::to_string(frames++));
            EXPECT_EQ(event.id, 1024u);
        }
    }
    EXPECT_EQ(commands, n);
    EXPECT_EQ(frames, n);
    ASSERT_TRUE(upA.WaitCount(2));
    // B's reply is A's second report, after A's connect status.
    EXPECT_EQ(upA.Events()[1].data.substr(9), reply);
    EXPECT_EQ(upA.Events()[1].who, bAtA);
}

}  // namespace
