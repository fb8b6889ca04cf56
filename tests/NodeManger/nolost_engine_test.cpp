// The reliable-delivery engine alone: what a source sends again when its
// pipe's run route changes, what a destination passes up and acknowledges,
// and what stops writers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NodeManger/EPNoLostEngine.h"
#include "NodeManger/EPWire.h"
#include "netfactory/VYNetCodes.h"

namespace {

// kPipe is the id every writer head carries. kSelf is the receiving node's own id, which Receive
// passes in and which an acknowledgement of a frame addressed to 0 names. kD and kE serve as two
// destinations.
const u32 kPipe = 900000, kSelf = 70001, kD = 70002, kE = 70004;

_RTSHead WriterHead() {
    _RTSHead head;
    head.type = VYTP_RTP;
    head.level = 0;
    head.id = kPipe;
    return head;
}

// Store returns an empty NoLostData when the engine refuses, as it does with no destination or
// once closed. Channel 2 is the default, and a stored frame keeps its channel for later resends.
NoLostData Store(EPNoLostEngine& engine, const std::string& payload, u16 channel = 2) {
    return engine.Store(channel, WriterHead(), payload.data(), static_cast<u16>(payload.size()));
}

// (data id, destination, payload) of a frame the engine returned.
struct Seen {
    u32 id;
    u32 dst;
    std::string payload;
    bool operator==(const Seen& o) const { return id == o.id && dst == o.dst && payload == o.payload; }
};
// Lets gtest print a mismatched Seen as id/dst/payload.
std::ostream& operator<<(std::ostream& os, const Seen& s) { return os << s.id << "/" << s.dst << "/" << s.payload; }

// send.payload starts with the delivery head: the data id at byte 0 and the destination at byte 4,
// where 0 means every destination. send.len counts that head and the payload but not the RTS head,
// which the head's length adds on top.
Seen Look(const NoLostSend& send) {
    const char* bytes = send.payload->data();
    return {EPReadU32(bytes), EPReadU32(bytes + 4),
            std::string(bytes + EP_NOLOST_HEAD_SIZE, send.len - EP_NOLOST_HEAD_SIZE)};
}

// A level-0 frame as it arrives at a destination.
std::string Arriving(u32 id, u32 dst, const std::string& payload) {
    _RTSHead head = WriterHead();
    // forward 1 marks data travelling towards destinations; acknowledgements go back with forward
    // 0.
    head.forward = 1;
    head.route = 1;
    head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE + payload.size());
    // The zeroed buffer takes the packed head, then the id and destination after it; the payload
    // is appended last, matching the length set above.
    std::string frame(VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE, '\0');
    head.Pack(&frame[0]);
    EPWriteU32(&frame[VY_RTS_HEAD_SIZE], id);
    EPWriteU32(&frame[VY_RTS_HEAD_SIZE + 4], dst);
    return frame + payload;
}

std::vector<NoLostStep> Receive(EPNoLostEngine& engine, const std::string& frame) {
    // Channel 3 is the tag the frame came in on, and every acknowledgement goes back on it.
    return engine.Receive(kSelf, kPipe, 3, frame.data(), static_cast<u16>(frame.size()));
}

TEST(NoLostEngineTest, AResendGoesToAllOrOnlyWhereAFrameIsMissing) {
    EPNoLostEngine engine(0);
    EXPECT_FALSE(Store(engine, "no store yet")) << "the pipe has no destination";
    ASSERT_TRUE(engine.AddDst(kPipe, kD));
    ASSERT_TRUE(engine.AddDst(kPipe, kE));
    EXPECT_FALSE(engine.AddDst(kPipe, kE));
    ASSERT_TRUE(Store(engine, "one", 3));
    ASSERT_TRUE(Store(engine, "two"));
    // D holds frame 1, so the pass below aims frame 1 at E alone. Nobody holds frame 2, so its
    // destination stays 0.
    engine.Ack(kPipe, 1, kD);

    // Each resent head carries the new route 2 and seq 0, and each frame keeps its own channel: 3
    // for frame 1, 2 for frame 2.
    std::vector<NoLostSend> sends = engine.Resend(kPipe, 2);
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_EQ(Look(sends[0]), (Seen{1, kE, "one"})) << "D has it: only towards E";
    EXPECT_EQ(Look(sends[1]), (Seen{2, 0, "two"})) << "nobody has it: to all";
    EXPECT_EQ(sends[0].channel, 3);
    EXPECT_EQ(sends[1].channel, 2);
    for (const NoLostSend& send : sends) {
        EXPECT_EQ(send.head.route, 2);
        EXPECT_EQ(send.head.forward, 1);
        EXPECT_EQ(send.head.level, 0);
        EXPECT_EQ(send.head.seq, 0);
        EXPECT_EQ(send.head.id, kPipe);
        EXPECT_EQ(send.head.length, VY_RTS_HEAD_SIZE + send.len);
    }

    // Acknowledgements of the sends before the pass do not count in it.
    engine.Ack(kPipe, 1, kE);
    // E's acknowledgement arrived while the pass held its frames, so it was dropped, and the next
    // pass still returns both frames.
    engine.ResendDone(kPipe);
    EXPECT_EQ(engine.Resend(kPipe, 1).size(), 2u);
    engine.ResendDone(kPipe);
    engine.Ack(kPipe, 1, kE);
    engine.Ack(kPipe, 2, kD);
    engine.Ack(kPipe, 2, kE);
    EXPECT_TRUE(engine.Resend(kPipe, 1).empty()) << "every frame released";
}

TEST(NoLostEngineTest, TheLastDestinationLeavingOrClosingStopsWrites) {
    EPNoLostEngine engine(0);
    engine.AddDst(kPipe, kD);
    engine.AddDst(kPipe, kE);
    ASSERT_TRUE(Store(engine, "a"));
    engine.DropDst(kPipe, kE);
    EXPECT_EQ(engine.Resend(kPipe, 1).size(), 1u) << "D still lacks it";
    engine.ResendDone(kPipe);
    engine.DropDst(kPipe, kD);
    EXPECT_FALSE(Store(engine, "b")) << "no destination left";

    engine.AddDst(kPipe, kD);
    ASSERT_TRUE(Store(engine, "c"));
    // Close empties the store and refuses every later Store, even after a destination is added
    // again.
    engine.Close();
    EXPECT_TRUE(engine.Resend(kPipe, 1).empty());
    engine.AddDst(kPipe, kD);
    EXPECT_FALSE(Store(engine, "d")) << "closed for good";
}

TEST(NoLostEngineTest, ADestinationTakesInOrderAndAcknowledgesEachFrame) {
    EPNoLostEngine engine(0);
    ASSERT_EQ(Receive(engine, Arriving(1, 0, "first")).size(), 1u) << "the first taken whatever its id";
    // After id 1, id 3 is two ahead. It is kept without output until 2 arrives, then both go up in
    // order.
    EXPECT_TRUE(Receive(engine, Arriving(3, 0, "third")).empty()) << "early: kept";
    std::vector<NoLostStep> steps = Receive(engine, Arriving(2, 0, "second"));
    ASSERT_EQ(steps.size(), 2u);
    const char* expected[] = {"second", "third"};
    for (size_t i = 0; i < steps.size(); ++i) {
        ASSERT_TRUE(steps[i].deliver);
        const std::vector<char>& packet = steps[i].packet;
        EXPECT_EQ(steps[i].up.length, packet.size());
        EXPECT_EQ(std::string(packet.begin() + VY_RTS_HEAD_SIZE, packet.end()), expected[i]);
        _RTSHead packed;
        packed.Unpack(packet.data());
        EXPECT_EQ(packed.length, packet.size()) << "the head moved up over the delivery head";
        const NoLostSend& ack = steps[i].ack;
        // Each acknowledgement carries the delivered frame's id, 2 then 3, and no payload.
        EXPECT_EQ(Look(ack), (Seen{static_cast<u32>(i + 2), kSelf, ""})) << "this node answers a frame for all";
        EXPECT_EQ(ack.head.forward, 0);
        EXPECT_EQ(ack.head.length, VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE);
        EXPECT_EQ(ack.channel, 3);
    }

    steps = Receive(engine, Arriving(1, kD, "again"));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_FALSE(steps[0].deliver) << "a repeat is only acknowledged";
    EXPECT_EQ(Look(steps[0].ack), (Seen{1, kD, ""})) << "with the destination it named";
    // Only 7 of the 8 delivery-head bytes survive the cut, and id 0 is never a data id; neither
    // frame yields a step.
    EXPECT_TRUE(Receive(engine, Arriving(1, 0, "x").substr(0, VY_RTS_HEAD_SIZE + 7)).empty()) << "cut short";
    EXPECT_TRUE(Receive(engine, Arriving(0, 0, "no id")).empty());

    // Forget drops the pipe's intake state, so the next frame is taken as if it were the first.
    engine.Forget(kPipe);
    steps = Receive(engine, Arriving(7, 0, "fresh"));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(steps[0].deliver) << "a forgotten pipe starts from any id";
}

}  // namespace
