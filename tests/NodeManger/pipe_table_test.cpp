// The pipe table alone: routes joined and left with the links they need
// admitted or released, where a frame goes on from this node, the run
// route of the pipes this node writes, and the frame head of a descriptor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NodeManger/EPPipeTable.h"
#include "NodeManger/EPWire.h"
#include "netfactory/VYNetCodes.h"

namespace {

// The pipe id and three node ids. S sits upstream of this node, and D and E sit downstream of it.
const u32 kPipe = 900000, kS = 70003, kD = 70001, kE = 70004;
using Nodes = std::vector<u32>;

// A set forward flag marks a frame going down the route. A clear flag marks an acknowledgement
// going back up to S.
_RTSHead Head(u8 level, bool forward, u32 route = 1) {
    _RTSHead head;
    head.type = VYTP_RTP;
    head.level = level;
    head.forward = forward ? 1 : 0;
    head.route = route;
    head.id = kPipe;
    head.seq = 1;
    return head;
}

// Every call through here expects a plain relay rather than an aggregate. The table in the first
// test runs no route of its own, so none is built.
Nodes To(EPPipeTable& pipes, u16 channel, const _RTSHead& head, const std::string& payload) {
    PipeRelay relay = pipes.Relay(channel, head, payload.data(), static_cast<u16>(payload.size()));
    EXPECT_FALSE(relay.aggregated);
    return relay.to;
}

// A level-0 payload naming its destination (0: all).
std::string Reliable(u32 dst) {
    std::string payload(EP_NOLOST_HEAD_SIZE, '\0');
    EPWriteU32(&payload[0], 1);
    EPWriteU32(&payload[4], dst);
    return payload + "data";
}

TEST(PipeTableTest, ARelayPassesFramesDownTheRouteAndAcknowledgementsUp) {
    EPPipeTable pipes;
    // Only the first join of a pipe and route returns true. A second destination on the same
    // upstream link returns false, and so does a repeat of the same join.
    EXPECT_TRUE(pipes.JoinRoute(kD, kS, kPipe, 1)) << "new: the caller admits the pipe on S's link";
    EXPECT_FALSE(pipes.JoinRoute(kE, kS, kPipe, 1));
    EXPECT_FALSE(pipes.JoinRoute(kE, kS, kPipe, 1));
    pipes.AddNextHop(kPipe, kE, 1, kE);

    // Forward frames of level 2 or 3 go to every downstream node. The channel makes no difference,
    // because this node runs no route.
    EXPECT_EQ(To(pipes, 0, Head(2, true), "key"), (Nodes{kD, kE}));
    EXPECT_EQ(To(pipes, 1, Head(3, true), "no run route here"), (Nodes{kD, kE}));
    EXPECT_EQ(To(pipes, 0, Head(0, false), Reliable(kD)), (Nodes{kS}));
    EXPECT_EQ(To(pipes, 0, Head(0, true), Reliable(0)), (Nodes{kD, kE}));
    EXPECT_EQ(To(pipes, 0, Head(0, true), Reliable(kE)), (Nodes{kE})) << "a resend meant for E";
    EXPECT_EQ(To(pipes, 0, Head(0, true), Reliable(kD)), Nodes{}) << "no hop known towards D";
    EXPECT_EQ(To(pipes, 0, Head(0, true), Reliable(0).substr(0, 7)), Nodes{}) << "too short to name one";
    EXPECT_EQ(To(pipes, 0, Head(2, true, 2), "key"), Nodes{}) << "another route";

    // Dropping D from route 1 succeeds. Route 3 was never joined, so dropping D from it returns
    // false.
    EXPECT_TRUE(pipes.DropDownstream(kPipe, 1, kD));
    EXPECT_FALSE(pipes.DropDownstream(kPipe, 3, kD));
    EXPECT_EQ(pipes.Downstream(kPipe, 1), (Nodes{kE}));
    pipes.DelNextHop(kPipe, kE, 1, kE);
    EXPECT_EQ(To(pipes, 0, Head(0, true), Reliable(kE)), Nodes{});
}

TEST(PipeTableTest, LeavingReleasesTheUpstreamLinkWithTheLastRoute) {
    EPPipeTable pipes;
    pipes.JoinRoute(kD, kS, kPipe, 1);
    pipes.JoinRoute(kE, kS, kPipe, 1);
    pipes.JoinRoute(kD, kS, kPipe, 2);
    pipes.AddRecord(kPipe);

    // The upstream link is released only when a route loses its last downstream node. That is why
    // route 1 releases S only after E also leaves, and route 2 releases S again.
    PipeLeave left = pipes.LeaveRoute(kD, kPipe, 1);
    EXPECT_EQ(left.release, Nodes{}) << "E is still fed";
    left = pipes.LeaveRoute(kE, kPipe, 1);
    EXPECT_EQ(left.release, (Nodes{kS}));
    EXPECT_FALSE(left.recordGone) << "route 2 is left";
    left = pipes.LeaveRoute(kD, kPipe, 2);
    EXPECT_EQ(left.release, (Nodes{kS}));
    EXPECT_TRUE(left.recordGone);
    EXPECT_FALSE(pipes.HasRecord(kPipe));

    // A pipe that ends here keeps its route; leaving it whole releases
    // every route's upstream link and leaves the record to the caller.
    pipes.JoinRoute(0, kS, kPipe, 1);
    pipes.JoinRoute(kE, kD, kPipe, 3);
    pipes.AddRecord(kPipe);
    pipes.Bind(kPipe, kS);
    EXPECT_TRUE(pipes.IsBound(kPipe));
    left = pipes.LeaveRoute(kE, kPipe, 3);
    EXPECT_EQ(left.release, Nodes{});
    // Route 0 with destination 0 leaves the whole pipe. It releases each route's upstream link in
    // route order, S for route 1 and D for route 3. It keeps the record, although leaving E from
    // route 3 alone released nothing.
    left = pipes.LeaveRoute(0, kPipe, 0);
    EXPECT_EQ(left.release, (Nodes{kS, kD}));
    EXPECT_FALSE(left.recordGone);
    EXPECT_TRUE(pipes.HasRecord(kPipe));
    pipes.Unbind(kPipe);
    EXPECT_FALSE(pipes.IsBound(kPipe));
}

TEST(PipeTableTest, TheSourcesRunRouteAndSequence) {
    EPPipeTable pipes;
    u16 seq = 0;
    EXPECT_FALSE(pipes.NextSendSeq(kPipe, seq)) << "no record";
    EXPECT_EQ(pipes.RouteForWrite(kPipe, 1, VYTP_RTP), 0u) << "no run route";
    pipes.JoinRoute(kD, 0, kPipe, 1);
    pipes.AddRecord(kPipe);
    // Sequence numbers start at 1 once a record exists.
    ASSERT_TRUE(pipes.NextSendSeq(kPipe, seq));
    EXPECT_EQ(seq, 1);
    EXPECT_FALSE(pipes.AcceptFrame(kPipe, 0, 1, 1, VYTP_RTP));
    EXPECT_TRUE(pipes.AcceptFrame(kPipe, 9, 1, 3, VYTP_RTP));
    EXPECT_FALSE(pipes.AcceptFrame(kPipe + 1, 9, 1, 2, VYTP_RTP)) << "no record";

    // The second start does not replace route 1. After a start, level-3 frames get route 0 until a
    // lower-level frame has been written.
    pipes.StartRunRoute(kPipe, 1);
    pipes.StartRunRoute(kPipe, 2);
    EXPECT_EQ(pipes.RouteForWrite(kPipe, 3, VYTP_RTP), 0u) << "predicted frames wait after a start";
    EXPECT_EQ(pipes.RouteForWrite(kPipe, 1, VYTP_RTP), 1u) << "a start keeps the route there is";
    EXPECT_EQ(pipes.RouteForWrite(kPipe, 3, VYTP_RTP), 1u);
    // Setting the route already running returns false and leaves the flow as it is.
    EXPECT_FALSE(pipes.SetRunRoute(kPipe, 1)) << "the same route";
    EXPECT_EQ(pipes.RouteForWrite(kPipe, 3, VYTP_RTP), 1u);

    struct Step {
        u32 route;
        bool changed;
    };
    // Away to 2 or 0 and back: each return waits for a frame that may lead, then flows.
    for (Step step : {Step{2, true}, Step{1, true}, Step{0, false}, Step{1, true}}) {
        EXPECT_EQ(pipes.SetRunRoute(kPipe, step.route), step.changed) << step.route;
        EXPECT_EQ(pipes.HasRunRoute(kPipe), step.route != 0);
        EXPECT_EQ(pipes.RouteForWrite(kPipe, 3, VYTP_RTP), 0u) << step.route;
        EXPECT_EQ(pipes.RouteForWrite(kPipe, 2, VYTP_RTP), step.route);
        EXPECT_EQ(pipes.RouteForWrite(kPipe, 3, VYTP_RTP), step.route);
    }

    // Channel 1 of a pipe run here goes as aggregates of the newest frames;
    // route 0 forgets them.
    std::vector<std::string> aggregates;
    // With a run route, each channel-1 relay returns the newest frames, each behind its own head.
    // With one-byte payloads the aggregates hold one, two and then three records.
    for (const char* payload : {"a", "b", "a"}) {
        PipeRelay relay = pipes.Relay(1, Head(3, true), payload, 1);
        EXPECT_TRUE(relay.aggregated);
        EXPECT_EQ(relay.to, (Nodes{kD}));
        aggregates.emplace_back(relay.aggregate.begin(), relay.aggregate.end());
    }
    EXPECT_EQ(aggregates[1].size(), 2 * (VY_RTS_HEAD_SIZE + 1));
    EXPECT_EQ(aggregates[2].size(), 3 * (VY_RTS_HEAD_SIZE + 1));
    // Passing through route 0 forgets the kept frames, so the next aggregate carries one record.
    pipes.SetRunRoute(kPipe, 0);
    pipes.SetRunRoute(kPipe, 1);
    PipeRelay fresh = pipes.Relay(1, Head(3, true), "c", 1);
    EXPECT_EQ(fresh.aggregate.size(), VY_RTS_HEAD_SIZE + 1u);
}

TEST(PipeTableTest, FrameHeadOfADescriptor) {
    _VYPacketInfo info{0, 0x7, 55, 0x13, 2};
    _RTSHead head;
    ASSERT_TRUE(MakeFrameHead(info, 77, 0xFFFF - VY_RTS_HEAD_SIZE, head));
    EXPECT_EQ(head.level, 3);
    EXPECT_EQ(head.type, 3);
    EXPECT_EQ(head.id, 77u);
    EXPECT_EQ(head.length, 0xFFFF);
    EXPECT_EQ(head.version, VY_PROTO_VERSION);
    EXPECT_FALSE(MakeFrameHead(info, 77, 0xFFFF - VY_RTS_HEAD_SIZE + 1, head));
}

}  // namespace
