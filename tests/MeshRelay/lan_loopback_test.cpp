// The LAN road over real sockets on loopback, inside a private network
// namespace so that nothing reaches the host's network and the fixed LAN
// ports are free. Skipped where the namespace cannot be made or the real
// transports cannot be built.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "MeshRelay/MainRouter.h"
#include "MeshRelay/MeshRelay.h"
#include "MeshRelay/private_network.h"
#include "NodeManger/EPLANodeManger.h"
#include "NodeManger/lan_recorder.h"

namespace {

// The log the C callback writes to; SetUp sets it before InitLAN and TearDown clears it after
// UnInitLAN, because a plain function pointer carries no test object.
LanLog* g_calls = nullptr;

extern "C" void RecordLan(u16 who, u16 channel, u16 type, u16 len, char* data) {
    // A null data pointer marks a status report: its type argument goes into the status position
    // and the type position stays 0; data reports do the reverse.
    bool isStatus = data == nullptr;
    g_calls->Add(LanEvent{who, static_cast<u16>(isStatus ? type : 0), static_cast<u16>(isStatus ? 0 : type), channel,
                          data ? std::string(data, len) : std::string(), std::this_thread::get_id()},
                 false);
}

// The client through the flat API, with its LAN side up.
class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!PrivateNetworkProblem().empty()) VY_SKIP_OR_FAIL("no private network namespace: " + PrivateNetworkProblem());
        g_calls = &calls;
        ASSERT_EQ(NetOpen(), 0);
        ASSERT_EQ(InitLAN(RecordLan), 1);
        // Only a running LAN UDP transport hands out local ids.
        int probe = AddLANEP("127.0.0.1", 9);
        ASSERT_NE(probe, 0) << "the LAN UDP transport handed out no local id";
        // Removed at once, so each test begins with no LAN peers.
        RemLANEP(static_cast<u16>(probe));
    }
    void TearDown() override {
        // LAN is shut down before NetClose, the reverse of SetUp, and before g_calls is cleared,
        // so a callback made during UnInitLAN still finds the log.
        UnInitLAN();
        NetClose();
        g_calls = nullptr;
    }
    LanLog calls;
};

// A camera's announcement as the broadcast transport receives it: transport
// prefix (sequence 0, total length in bits 4-15), head of type 11, text, NUL.
void SendAnnouncement(const std::string& text) {
    std::string body = text + std::string(1, '\0');
    // The head is nine bytes (0xB2, two zero bytes, the two-byte frame length, four zero bytes),
    // so frameLength covers head and body and total, adding the four-byte prefix, is the datagram
    // size. Worked: a 20-character text gives body 21, frameLength 30, total 34, sent as 544 in
    // bytes 0x20 0x02, low byte first.
    u16 frameLength = static_cast<u16>(9 + body.size());
    u16 total = static_cast<u16>(4 + frameLength);
    std::string datagram;
    datagram += std::string("\x00\x00", 2);
    datagram += static_cast<char>((total << 4) & 0xFF);
    datagram += static_cast<char>((total << 4) >> 8);
    datagram += '\xB2';
    datagram += std::string("\x00\x00", 2);
    datagram += static_cast<char>(frameLength & 0xFF);
    datagram += static_cast<char>(frameLength >> 8);
    datagram += std::string(4, '\0');
    datagram += body;
    int fd = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(2726);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof(to)),
              static_cast<ssize_t>(datagram.size()));
    close(fd);
}

TEST_F(LoopbackTest, CameraAnnouncementFromPlainSocketsReachesLanCallBack) {
    // status=1 announces the camera; the callback must report it under a nonzero id.
    SendAnnouncement("MainCmd=LocalData;userType=camera;status=1;Prot=6000;MacIP=cam9;");
    ASSERT_TRUE(calls.WaitCount(1));
    LanEvent found = calls.Events()[0];
    EXPECT_EQ(found.type, VYTP_TEST);
    ASSERT_NE(found.who, 0);
    VYCmdPacket text(found.data);
    // Ip is not in the announced text, so it is added on receipt; VYID repeats the callback's id
    // and MacIP passes through unchanged.
    EXPECT_EQ(static_cast<std::string>(text.GetParam("Ip")), "127.0.0.1");
    EXPECT_EQ(static_cast<u16>(text.GetParam("VYID")), found.who);
    EXPECT_EQ(static_cast<std::string>(text.GetParam("MacIP")), "cam9");
    // Adding the announced host and its Prot port returns the existing id rather than a new one.
    EXPECT_EQ(AddLANEP("127.0.0.1", 6000), found.who) << "the peer is registered under that id";

    // status=0 withdraws the same camera under the same id, after which no host info is found for
    // it.
    SendAnnouncement("MainCmd=LocalData;userType=camera;status=0;Prot=6000;MacIP=cam9;");
    ASSERT_TRUE(calls.WaitCount(2));
    EXPECT_EQ(calls.Events()[1].who, found.who);
    EXPECT_EQ(LANConRemoteHostInfo(found.who), -1) << "the peer is gone";
}

TEST_F(LoopbackTest, TwoLanNodeManagersExchangeCommandsAndMediaInOrder) {
    ManagerRecorder peerLog;
    EPLANodeManger peer(&peerLog, true);
    // The peer manager listens on its own LAN port, and the client reaches it as an ordinary LAN
    // endpoint.
    ASSERT_NE(peer.GetLANPort(), 0);
    int id = AddLANEP("127.0.0.1", peer.GetLANPort());
    ASSERT_NE(id, 0);
    u16 who = static_cast<u16>(id);
    ASSERT_EQ(LANConRemoteHostInfo(who), 0);
    // Both ends must report the link: success on the client, connected on the peer, whose last
    // event carries the peer's id for the client.
    ASSERT_TRUE(calls.Wait([](const std::vector<LanEvent>& e) {
        return !e.empty() && e.back().status == VYNETS_SUCCESS;
    }));
    ASSERT_TRUE(peerLog.Wait([](const std::vector<LanEvent>& e) {
        return !e.empty() && e.back().status == VYNETS_CONNECTED;
    }));
    u16 back = peerLog.Events().back().who;

    const int n = 200;
    for (int i = 0; i < n; ++i) {
        std::string command = "cmd" + std::to_string(i), frame = "frame" + std::to_string(i);
        // Each round sends one command and one media frame, so the two kinds interleave on the
        // same link.
        _VYPacketInfo cmd{0, 1, 337, VYTP_OCMD, 0}, media{0, 1, 1024, VYTP_RTP, 2};
        ASSERT_GE(LANNetWrite(who, &cmd, &command[0], static_cast<u16>(command.size())), 0);
        ASSERT_GE(LANNetWrite(who, &media, &frame[0], static_cast<u16>(frame.size())), 0);
    }
    auto lanes = [](const std::vector<LanEvent>& e, int& commands, int& frames) {
        commands = frames = 0;
        for (const LanEvent& event : e) {
            // A counter moves only when the next expected index arrives, so a lost or reordered
            // message leaves it below n; substr(9) skips the first nine bytes of each payload the
            // peer records.
            if (event.type == VYTP_OCMD && event.data.substr(9) == "cmd" + std::to_string(commands)) ++commands;
            if (event.type == VYTP_RTP && event.data.substr(9) == "frame" + std::to_string(frames)) ++frames;
        }
    };
    // Waits with a limit of 20000 instead of the default, for all 400 messages.
    ASSERT_TRUE(peerLog.Wait(
        [&](const std::vector<LanEvent>& e) {
            int commands, frames;
            lanes(e, commands, frames);
            return commands == n && frames == n;
        },
        20000))
        << "both lanes complete and in order";

    std::string reply = "answer";
    _VYPacketInfo cmd{0, 1, 337, VYTP_OCMD, 0};
    // The reply goes back under the peer's id for the client; the client log must show the whole
    // text, with no nine-byte skip, and the 337 given in the packet info.
    ASSERT_GE(peer.WritePipeData(back, cmd, &reply[0], static_cast<u16>(reply.size())), 0);
    ASSERT_TRUE(calls.Wait([&](const std::vector<LanEvent>& e) {
        return !e.empty() && e.back().type == VYTP_OCMD && e.back().data == reply && e.back().id == 337;
    }));
}

}  // namespace
