// Pipes through WAN node managers cross-wired in memory: a destination D,
// a relay R and a source S (and a second destination E where a test needs
// one), each linked to its own played server, which stands for the router.
// D-R and S-R are linked; routes are set up hop by hop from the router's
// one order to the destination.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "NodeManger/EPWire.h"
#include "NodeManger/wan_fixture.h"

const u32 kPipe = 900000;
const u32 kRoute = 1;

struct PipeNode : WanTestNode {
    u32 id = 0;
};

inline std::string Bencode(const std::vector<std::pair<std::string, std::string>>& keys) {
    std::string text = "d";
    for (const auto& key : keys) text += B(key.first, key.second);
    return text + "e";
}

// A frame as the node writes it (payload after the head).
struct Written {
    _RTSHead head;
    std::string payload;
};

inline Written Unpacked(const std::string& frame) {
    Written written;
    written.head.Unpack(frame.data());
    written.payload = frame.substr(VY_RTS_HEAD_SIZE);
    return written;
}

// A pipe frame as the source sends it on route 1.
inline std::string PipeFrame(u8 level, u16 seq, bool forward, const std::string& payload) {
    _RTSHead head;
    head.type = VYTP_RTP;
    head.level = level;
    head.seq = seq;
    head.forward = forward ? 1 : 0;
    head.route = kRoute;
    head.id = kPipe;
    head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + payload.size());
    char packed[VY_RTS_HEAD_SIZE];
    head.Pack(packed);
    return std::string(packed, VY_RTS_HEAD_SIZE) + payload;
}

class PipeRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        const u32 ids[] = {70001, 70002, 70003, 70004};
        for (int i = 0; i < 4; ++i) {
            nodes[i].id = ids[i];
            nodes[i].Create();
            nodes[i].LinkServer();
            nodes[i].Login("de", ids[i]);
        }
        rd = Link(R, D);
        sr = Link(S, R);
    }

    // Every manager stops before any hub goes: a relay may still be sending.
    void TearDown() override {
        for (PipeNode& node : nodes) node.manager.reset();
    }

    // The endpoints of a peer link: at the node that opened it, and at the other.
    struct LinkEnds {
        u32 out = 0;
        u32 in = 0;
    };

    // A peer link on a temporary endpoint at each end.
    LinkEnds Link(PipeNode& from, PipeNode& to) {
        LinkEnds ends;
        ends.out = from.manager->CreateTempUDPEP();
        ends.in = to.manager->CreateTempUDPEP();
        EXPECT_NE(ends.out, 0u);
        EXPECT_NE(ends.in, 0u);
        from.hub.Wire(ends.out, to.id, to.hub, ends.in);
        to.hub.Wire(ends.in, from.id, from.hub, ends.out);
        EXPECT_TRUE(from.hub.Status(ends.out, to.id, VYNETS_SUCCESS));
        EXPECT_TRUE(to.hub.Status(ends.in, from.id, VYNETS_CONNECTED));
        from.Sync(1);
        to.Sync(1);
        return ends;
    }

    // A router message to the node, over its server link.
    void Order(PipeNode& node, std::vector<std::pair<std::string, std::string>> keys) {
        keys.insert(keys.begin(), {"MAINID", std::to_string(node.id)});
        ASSERT_TRUE(node.hub.Deliver(1, 0, OverlayPacket(VYTP_OCMD, kServer, U16(101) + Bencode(keys))));
    }

    std::vector<std::pair<std::string, std::string>> SetUpRoute(const std::vector<u32>& path, u32 route = kRoute) {
        std::vector<std::pair<std::string, std::string>> keys{{"MainCmd", "5"},
                                                              {"VYSIZE", std::to_string(path.size())}};
        for (size_t i = 0; i < path.size(); ++i) keys.push_back({"VYID" + std::to_string(i + 1), std::to_string(path[i])});
        keys.insert(keys.end(), {{"Pos", "1"},
                                 {"PIPEID", std::to_string(kPipe)},
                                 {"DSTVYID", std::to_string(path.front())},
                                 {"VYID", std::to_string(path.back())},
                                 {"ROUNTID", std::to_string(route)}});
        return keys;
    }

    // The route D (1), R (2), S (3), ordered at D; done once S reports it.
    void BuildRoute() {
        Order(D, SetUpRoute({D.id, R.id, S.id}));
        ASSERT_TRUE(WaitUntil([&] { return Reports(S, 20).size() == 1; }));
    }

    // The router reports (texts) the node sent with this MainCmd.
    static std::vector<std::string> Reports(PipeNode& node, int mainCmd) {
        std::vector<std::string> texts;
        for (const WanCall& call : node.hub.Calls(WanCall::SEND)) {
            Written sent = Unpacked(call.text);
            if (call.EPID != 1 || sent.head.type != VYTP_OCMD || sent.payload.compare(0, 2, U16(101)) != 0) continue;
            std::string text = sent.payload.substr(2);
            if (static_cast<int>(VYCmdPacket(text).GetParam("MainCmd")) == mainCmd) texts.push_back(text);
        }
        return texts;
    }

    // What one node sent to another (peer links only).
    static std::vector<WanCall> SentTo(PipeNode& node, u32 peer) {
        std::vector<WanCall> sent;
        for (const WanCall& call : node.hub.Calls(WanCall::SEND))
            if (call.peer == peer && call.EPID != 1) sent.push_back(call);
        return sent;
    }

    // Options 23/24 the node gave its transports: "pipe>neighbour" each.
    static std::vector<std::string> PipeOptions(PipeNode& node, u16 code) {
        std::vector<std::string> options;
        for (const WanCall& call : node.Options(code)) {
            VYCmdPacket packet(call.text);
            options.push_back(static_cast<std::string>(packet.GetParam("PIPEID")) + ">" +
                              static_cast<std::string>(packet.GetParam("VYID")));
        }
        return options;
    }

    static int Write(PipeNode& node, u16 level, u16 type, u16 channel, std::string payload) {
        return node.manager->WritePipeData(Descriptor(type, kPipe, level, channel), &payload[0],
                                           static_cast<u16>(payload.size()));
    }

    // Pipe frames the node passed up: head and payload.
    static std::vector<Written> Received(PipeNode& node) {
        std::vector<Written> frames;
        for (const WanEvent& event : node.recorder.Data())
            if (event.type == VYTP_RTP || event.type == VYTP_INBAND) frames.push_back(Unpacked(event.data));
        return frames;
    }

    static std::vector<std::string> ReceivedPayloads(PipeNode& node) {
        std::vector<std::string> payloads;
        for (const Written& frame : Received(node)) payloads.push_back(frame.payload);
        return payloads;
    }

    static bool WaitReceived(PipeNode& node, size_t count) {
        return WaitUntil([&] { return Received(node).size() >= count; });
    }

    PipeNode nodes[4];
    LinkEnds rd, sr;  // R to D, S to R
    PipeNode& D = nodes[0];
    PipeNode& R = nodes[1];
    PipeNode& S = nodes[2];
    PipeNode& E = nodes[3];
};
