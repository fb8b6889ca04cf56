// Sequence order, the frame ring, packet building, acknowledgements, loss
// reports, resends, the window and the stall of the stream sender.
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "VYNStream/NStreamBuf.h"
#include "VYNStream/VYNStreamOut.h"
#include "stream_test_util.h"

using namespace streamtest;
using vy_stream::SeqAfter;

namespace {

TEST(StreamSeq, Order) {
    struct Case {
        u32 x, y;
        bool xAfterY;
    } cases[] = {
        {1, 65500, true},    // beyond the wrap
        {10, 60000, true},   // beyond the wrap
        {10001, 1, true},    // 10000 apart: by value
        {1, 10002, true},    // 10001 apart: across the wrap
        {10002, 1, false},
        {7, 7, false},
        {5, 6, false},
    };
    for (const Case& c : cases) EXPECT_EQ(SeqAfter(c.x, c.y), c.xAfterY) << c.x << " after " << c.y;
    EXPECT_EQ(vy_stream::SeqNext(65500), 1u);
    EXPECT_EQ(vy_stream::SeqPrev(1), 65500u);
}

TEST(StreamSeq, StepsMatchAWalk) {
    const u32 points[] = {0, 1, 2, 199, 200, 499, 500, 10000, 65499, 65500, 65501, 65535};
    for (u32 from : points) {
        for (u32 to : points) {
            u32 walked = vy_stream::kSeqNone;
            u32 s = from;
            for (u32 n = 0; n <= 70000; ++n, s = vy_stream::SeqNext(s)) {
                if (s == to) {
                    walked = n;
                    break;
                }
            }
            EXPECT_EQ(vy_stream::SeqSteps(from, to), walked) << from << " -> " << to;
        }
    }
}

TEST(StreamRing, TakesAtMost65534Bytes) {
    const Bytes payload(65535);
    _RTSHead head;
    NStreamBuf full;
    EXPECT_FALSE(full.PushDataBuf(head, payload.data(), 65535 - 9));  // 65535 in all
    EXPECT_TRUE(full.PushDataBuf(head, payload.data(), 65534 - 9));
    EXPECT_FALSE(full.PushDataBuf(head, payload.data(), 0));          // one byte stays free
    NStreamBuf headOnly;
    EXPECT_TRUE(headOnly.PushDataBuf(head, nullptr, 0));
    char out[1500];
    EXPECT_EQ(headOnly.CutDataBuf(out, 1500), 9u);
    EXPECT_EQ(headOnly.CutDataBuf(out, 1501), 0u);  // more than a packet buffer
}

// The writer wraps with a short frame while the reader is still high up; one
// cut then takes the end of the upper part and the whole lower part.
TEST(StreamRing, OneCutEmptiesAWrappedRing) {
    NStreamBuf ring;
    const Bytes big = MakeFrame(65000, 1);
    const Bytes small = MakeFrame(600, 2);
    _RTSHead head;
    head.Unpack(big.data());
    ASSERT_TRUE(ring.PushDataBuf(head, big.data() + 9, 65000 - 9));
    char out[1500];
    for (int i = 0; i < 43; ++i) ASSERT_EQ(ring.CutDataBuf(out, 1500), 1500u);  // 500 bytes left
    head.Unpack(small.data());
    ASSERT_TRUE(ring.PushDataBuf(head, small.data() + 9, 600 - 9));  // 65000 + 600 passes the top: wraps
    ASSERT_EQ(ring.CutDataBuf(out, 1500), 1100u);
    EXPECT_TRUE(std::equal(out, out + 500, big.end() - 500));
    EXPECT_TRUE(std::equal(out + 500, out + 1100, small.begin()));
    EXPECT_TRUE(ring.IsEmpty());
    head.Unpack(big.data());
    EXPECT_TRUE(ring.PushDataBuf(head, big.data() + 9, 65000 - 9));  // all room again
}

// Random pushes and cuts against a plain FIFO: every cut returns the oldest
// bytes, across any number of wraps, and the ring never holds 65535 bytes.
TEST(StreamRing, CutsInFifoOrderAcrossWraps) {
    std::mt19937 rng(3);
    NStreamBuf ring;
    std::deque<char> model;
    u32 accepted = 0;
    char out[1500];
    for (int op = 0; op < 100000; ++op) {
        // phases that fill the ring and phases that drain it
        const bool filling = (op / 700) % 2 == 0;
        if (rng() % (filling ? 2 : 8) == 0) {
            const u32 len = rng() % 3 == 0 ? rng() % 30000 : rng() % 2000;
            Bytes frame = MakeFrame(len + 9, static_cast<u32>(op));
            _RTSHead head;
            head.Unpack(frame.data());
            if (ring.PushDataBuf(head, frame.data() + 9, len)) {
                model.insert(model.end(), frame.begin(), frame.end());
                ++accepted;
            }
            ASSERT_LT(model.size(), 65535u);
        } else {
            const u32 want = 1 + rng() % 1500;
            const u32 n = ring.CutDataBuf(out, want);
            ASSERT_EQ(n, std::min<size_t>(want, model.size()));
            ASSERT_TRUE(std::equal(out, out + n, model.begin()));
            model.erase(model.begin(), model.begin() + n);
        }
        ASSERT_EQ(ring.IsEmpty(), model.empty());
    }
    EXPECT_GT(accepted, 5000u);
}

class StreamOutTest : public testing::Test {
protected:
    void SetUp() override { Start(false); }

    void Start(bool tcp) {
        out.reset(new VYNStreamOut(&rec, 4, 0x01020304, 99));
        out->SetPauseFunction([this](int ms) { pauses.push_back(ms); });
        if (tcp) out->EnableTransTCP();
        out->Run(0);
    }

    // Queues a frame of `total` bytes (head included) on a channel.
    Bytes Queue(u16 channel, u32 total) {
        Bytes frame = MakeFrame(total, ++frameId);
        _RTSHead head;
        head.Unpack(frame.data());
        EXPECT_TRUE(out->PushDataBuf(channel, head, frame.data() + 9, static_cast<int>(total - 9)));
        return frame;
    }
    bool Step() { return out->CheckNStreamOut(now++); }
    // n packets, one small frame each.
    void SendPackets(u32 n) {
        for (u32 i = 0; i < n; ++i) {
            Queue(0, 20);
            Step();
        }
    }
    void Control(const std::string& text) { out->DoEventMessage(text.c_str(), static_cast<u16>(text.size() + 1)); }

    Recorder rec;
    std::unique_ptr<VYNStreamOut> out;
    std::vector<int> pauses;
    u32 now = 1000;
    u32 frameId = 0;
};

struct Slice {
    u16 channel;
    u32 length;
};
struct PacketShape {
    u16 seq;
    bool aggregated;
    u16 channel;  // of the packet's own word
    u32 length;
    std::vector<Slice> slices;
};
struct LayoutCase {
    const char* name;
    std::vector<Slice> frames;  // queued before one step
    std::vector<PacketShape> packets;
};

class StreamOutLayout : public StreamOutTest, public testing::WithParamInterface<LayoutCase> {};

// Splits a packet as a receiver would, checking every length word.
std::vector<std::pair<u16, Bytes>> Slices(const Bytes& p) {
    std::vector<std::pair<u16, Bytes>> slices;
    const _VYRedBody word = vy_stream::RedBodyOf(VYGetU16(p.data() + 2));
    if (!word.aggregated) {
        slices.emplace_back(word.channel, Bytes(p.begin() + 4, p.end()));
        return slices;
    }
    for (size_t off = 4; off < p.size();) {
        const _VYRedBody sub = vy_stream::RedBodyOf(VYGetU16(p.data() + off));
        EXPECT_EQ(sub.aggregated, 1);
        slices.emplace_back(sub.channel, Bytes(p.begin() + off + 2, p.begin() + off + sub.length));
        off += sub.length;
    }
    return slices;
}

TEST_P(StreamOutLayout, CutsAndAggregates) {
    const LayoutCase& c = GetParam();
    Bytes stream[4];
    for (const Slice& f : c.frames) {
        const Bytes frame = Queue(f.channel, f.length);
        stream[f.channel].insert(stream[f.channel].end(), frame.begin(), frame.end());
    }
    Step();
    const std::vector<Bytes> packets = rec.DataPackets();
    ASSERT_EQ(packets.size(), c.packets.size());
    Bytes carried[4];
    for (size_t i = 0; i < packets.size(); ++i) {
        const Bytes& p = packets[i];
        const PacketShape& want = c.packets[i];
        const _VYRedBody word = vy_stream::RedBodyOf(VYGetU16(p.data() + 2));
        EXPECT_EQ(VYGetU16(p.data()), want.seq);
        EXPECT_EQ(word.aggregated != 0, want.aggregated);
        EXPECT_EQ(word.channel, want.channel);
        EXPECT_EQ(word.length, want.length);
        EXPECT_EQ(p.size(), want.length);
        const auto slices = Slices(p);
        ASSERT_EQ(slices.size(), want.slices.size()) << "packet " << i;
        for (size_t s = 0; s < slices.size(); ++s) {
            EXPECT_EQ(slices[s].first, want.slices[s].channel);
            EXPECT_EQ(slices[s].second.size(), want.slices[s].length);
            Bytes& to = carried[slices[s].first];
            to.insert(to.end(), slices[s].second.begin(), slices[s].second.end());
        }
    }
    for (int ch = 0; ch < 4; ++ch) EXPECT_EQ(carried[ch], stream[ch]) << "channel " << ch;
}

INSTANTIATE_TEST_SUITE_P(
    Packets, StreamOutLayout,
    testing::Values(
        LayoutCase{"OneFrame", {{0, 109}}, {{1, false, 0, 113, {{0, 109}}}}},
        LayoutCase{"TwoChannels", {{0, 109}, {1, 109}}, {{1, true, 1, 226, {{0, 109}, {1, 109}}}}},
        // the allowance falls by the whole packet: 900 - 406 = 494, then below 0
        LayoutCase{"AllowanceRunsOut",
                   {{0, 400}, {1, 400}, {2, 400}},
                   {{1, true, 1, 808, {{0, 400}, {1, 400}}}, {2, false, 2, 404, {{2, 400}}}}},
        LayoutCase{"LongFrame",
                   {{0, 2000}},
                   {{1, false, 0, 904, {{0, 900}}}, {2, false, 0, 904, {{0, 900}}}, {3, false, 0, 204, {{0, 200}}}}},
        LayoutCase{"LargestAggregate",
                   {{3, 500}, {0, 600}},
                   {{1, true, 3, 902, {{0, 600}, {3, 294}}}, {2, false, 3, 210, {{3, 206}}}}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

TEST_F(StreamOutTest, RefusesWhatItCannotQueue) {
    VYNStreamOut idle(&rec, 4, 1, 2);
    _RTSHead head;
    char byte = 0;
    EXPECT_FALSE(idle.PushDataBuf(0, head, &byte, 1));  // not running
    EXPECT_FALSE(idle.CheckNStreamOut(5000));            // never started
    EXPECT_FALSE(out->PushDataBuf(0, head, &byte, -1));
    // A channel past the last one is the last channel.
    EXPECT_TRUE(out->PushDataBuf(9, head, &byte, 1));
    Step();
    ASSERT_EQ(rec.DataPackets().size(), 1u);
    EXPECT_EQ(vy_stream::RedBodyOf(VYGetU16(rec.DataPackets()[0].data() + 2)).channel, 3);
}

TEST_F(StreamOutTest, WindowOf200BeyondTheGuard) {
    SendPackets(199);
    EXPECT_EQ(out->GetSeq(), 199);
    Queue(0, 20);
    Step();  // 199 out, window open
    EXPECT_EQ(out->GetSeq(), 200);
    Queue(0, 20);
    EXPECT_FALSE(Step());  // 200 out, window full
    EXPECT_EQ(out->GetSeq(), 200);
    Control("ICMD=1;SEQ=1;");
    Step();
    EXPECT_EQ(out->GetSeq(), 201);
}

struct AckCase {
    const char* name;
    std::vector<std::string> before;
    std::string ack;
    u16 ackSeq;
    u32 guard;
};

class StreamOutAck : public StreamOutTest, public testing::WithParamInterface<AckCase> {};

TEST_P(StreamOutAck, MovesAckAndGuard) {
    SendPackets(10);
    for (const std::string& text : GetParam().before) Control(text);
    Control(GetParam().ack);
    EXPECT_EQ(out->GetAckSeq(), GetParam().ackSeq);
    EXPECT_EQ(out->GetGuardSeq(), GetParam().guard);
}

INSTANTIATE_TEST_SUITE_P(
    Acks, StreamOutAck,
    testing::Values(AckCase{"NotYetSent", {}, "ICMD=1;SEQ=11;", 0, 0},
                    AckCase{"NoCountNoFlag", {}, "ICMD=1;SEQ=6;TIME=3;", 6, 6},
                    AckCase{"OlderWithFlag", {"ICMD=1;SEQ=8;"}, "ICMD=1;SEQ=5;Flag=1;", 8, 5},
                    AckCase{"OlderWithoutFlag", {"ICMD=1;SEQ=8;"}, "ICMD=1;SEQ=5;", 8, 8},
                    AckCase{"SameWithFlag", {"ICMD=1;SEQ=8;", "ICMD=1;SEQ=3;Flag=1;"}, "ICMD=1;SEQ=8;Flag=1;", 8, 8},
                    // from before the wrap: numerically above, so taken
                    AckCase{"LateFromBeforeTheWrap", {"ICMD=1;SEQ=5;"}, "ICMD=1;SEQ=60000;", 60000, 60000},
                    AckCase{"GapListed", {}, "ICMD=1;Flag=1;LostSEQ_0=4;Count=1;SEQ=4;", 0, 4},
                    AckCase{"LossReportWithoutSeq", {"ICMD=1;SEQ=8;"}, "ICMD=2;SEQ=0;Count=1;Flag=1;", 8, 8},
                    AckCase{"LossReportAtGapStart", {}, "ICMD=2;SEQ=3;Count=2;Flag=1;", 0, 3},
                    AckCase{"UnknownCommand", {}, "ICMD=7;SEQ=9;", 0, 0}),
    [](const testing::TestParamInfo<AckCase>& info) { return std::string(info.param.name); });

TEST_F(StreamOutTest, ResendsReportedPacketsExactlyAndPaced) {
    SendPackets(6);
    const std::vector<Bytes> first = rec.DataPackets();
    rec.Clear();
    // 0 is no sequence; a count above 36 reads only the keys an acknowledgement can hold
    Control("ICMD=1;Flag=1;LostSEQ_0=2;LostSEQ_1=0;LostSEQ_2=5;Count=40;SEQ=2;");
    Queue(1, 30);
    Step();  // a resend pass sends nothing new
    ASSERT_EQ(rec.DataPackets().size(), 2u);
    EXPECT_EQ(rec.DataPackets()[0], first[1]);
    EXPECT_EQ(rec.DataPackets()[1], first[4]);
    EXPECT_EQ(pauses, (std::vector<int>{5, 5}));
    rec.Clear();
    Step();  // flags are spent; the queued frame goes now
    ASSERT_EQ(rec.DataPackets().size(), 1u);
    EXPECT_EQ(VYGetU16(rec.DataPackets()[0].data()), 7);
    rec.Clear();
    Control("ICMD=2;SEQ=3;Count=2;Flag=1;");
    EXPECT_EQ(out->GetGuardSeq(), 3u);
    Step();
    ASSERT_EQ(rec.DataPackets().size(), 2u);
    EXPECT_EQ(rec.DataPackets()[0], first[2]);
    EXPECT_EQ(rec.DataPackets()[1], first[3]);
    EXPECT_TRUE(rec.statuses.empty());
}

// After 65500 comes 1. 65500 and 65000 share a resend slot, so a request for
// 65000 once 65500 is out finds a packet it no longer holds.
TEST_F(StreamOutTest, SequenceWrapsAndOverwrittenSlotsBreakTheStream) {
    for (u32 i = 1; i <= 65501; ++i) {
        Queue(0, 12);
        Step();
        if (i % 100 == 0) Control("ICMD=1;SEQ=" + std::to_string(i) + ";");
    }
    const std::vector<Bytes> packets = rec.DataPackets();
    EXPECT_EQ(VYGetU16(packets[65499].data()), 65500);
    EXPECT_EQ(VYGetU16(packets[65500].data()), 1);
    rec.Clear();
    Control("ICMD=2;SEQ=65500;Count=1;");
    Step();
    ASSERT_EQ(rec.DataPackets().size(), 1u);
    EXPECT_EQ(rec.DataPackets()[0], packets[65499]);
    EXPECT_TRUE(rec.statuses.empty());
    Control("ICMD=2;SEQ=65000;Count=1;");
    Step();
    EXPECT_EQ(rec.statuses, (std::vector<u16>{12}));
}

// Queries go out while acknowledgements lag; the stall time grows by the
// time between them. With nothing left to send the stream breaks once it
// reaches 20000 ms, with a full window only once it passes 20000 ms.
TEST_F(StreamOutTest, StallEndsTheStream) {
    for (bool fullWindow : {false, true}) {
        SCOPED_TRACE(fullWindow ? "full window" : "nothing to send");
        Start(false);
        rec.Clear();
        if (fullWindow) {
            SendPackets(200);
            Queue(0, 20);
        } else {
            SendPackets(7);
            Control("ICMD=1;SEQ=5;");
        }
        // 38 intervals of 501 ms and one of 962 ms: 20000 ms exactly
        for (int q = 0; q < 39; ++q) {
            now += q < 38 ? 500 : 961;
            Step();
        }
        EXPECT_EQ(rec.Texts().size(), 39u);
        EXPECT_TRUE(rec.statuses.empty());
        Step();
        if (fullWindow) {
            EXPECT_TRUE(rec.statuses.empty());
            now += 500;
            Step();  // one more query: 20501 ms
            EXPECT_EQ(rec.Texts().size(), 40u);
            Step();
        }
        EXPECT_EQ(rec.statuses, (std::vector<u16>{12}));
        EXPECT_FALSE(out->IsRunning());
        _RTSHead head;
        EXPECT_FALSE(out->PushDataBuf(0, head, nullptr, 0));
        const std::string expected = fullWindow ? "ICMD=29;SEQ=200;GUARDSEQ=0;" : "ICMD=29;SEQ=7;GUARDSEQ=5;";
        for (const std::string& text : rec.Texts()) EXPECT_EQ(text, expected);
    }
}

TEST_F(StreamOutTest, QueryPacketBytes) {
    const char text[] = "ICMD=29;SEQ=7;GUARDSEQ=5;";
    for (u16 version : {0, 1, 2, 3}) {
        SCOPED_TRACE(version);
        Start(false);
        rec.Clear();
        out.reset(new VYNStreamOut(&rec, 4, 0x01020304, 99));
        out->SetDstPotoVer(version);
        out->Run(0);
        SendPackets(7);
        Control("ICMD=1;SEQ=5;");
        now += 501;
        Step();
        const Bytes packet = rec.sent.back();
        Bytes expected = {0x00, 0x00, 0x70, 0x02, 0x12, 0x00, 0x00, 0x23, 0x00, 0x04, 0x03, 0x02, 0x01};
        expected.insert(expected.end(), text, text + 26);  // with the terminator
        if (version >= 2)
            for (size_t i = 13; i < expected.size(); ++i) expected[i] = static_cast<char>(expected[i] ^ VY_LINK_KEY_DEFAULT);
        EXPECT_EQ(packet.size(), 39u);
        EXPECT_EQ(packet, expected);
    }
}

TEST_F(StreamOutTest, OverTcpEveryPacketCountsAsAcknowledged) {
    Start(true);
    SendPackets(250);  // past the window without one acknowledgement
    EXPECT_EQ(out->GetSeq(), 250);
    EXPECT_EQ(out->GetAckSeq(), 250);
    EXPECT_EQ(out->GetGuardSeq(), 250u);
    for (int i = 0; i < 100; ++i) {
        now += 1000;
        EXPECT_TRUE(Step());
    }
    EXPECT_EQ(rec.sent.size(), 250u);  // no query
    EXPECT_TRUE(rec.statuses.empty());
}

}  // namespace

namespace {

// A step earns one round of up to four packets per millisecond really
// elapsed since the last step, at most eight rounds; a second step within
// the same millisecond sends nothing new, and no round starts beyond the
// window. Over TCP every step is one round.
TEST_F(StreamOutTest, StepBudgetFollowsTheTimeElapsed) {
    for (u16 channel = 0; channel < 4; ++channel) Queue(channel, 60000);  // 67 packets of 900 bytes each
    struct Case {
        u32 advance;  // ms since the previous step
        size_t packets;
    };
    const Case cases[] = {{0, 4},    {0, 0},    {1, 4},    {3, 12},   {20, 32},  {0, 0},
                          {2, 8},    {100, 32}, {100, 32}, {100, 32}, {100, 32}, {100, 12}};
    u32 t = 7000;
    for (const Case& c : cases) {
        t += c.advance;
        rec.Clear();
        out->CheckNStreamOut(t);
        EXPECT_EQ(rec.DataPackets().size(), c.packets) << "after " << c.advance << " ms";
    }

    Start(true);
    rec.Clear();
    Queue(0, 60000);
    for (int i = 0; i < 3; ++i) out->CheckNStreamOut(t);
    EXPECT_EQ(rec.DataPackets().size(), 12u);
}

// When the next step has something to do: at once while bytes wait or a
// resend is asked for, at the next query while packets wait for their
// acknowledgement, never once everything is acknowledged and noted by a
// step. A late acknowledgement after a long idle time counts the idle time
// as steps every millisecond would: the next query comes 500 ms later and
// adds only those 500 ms to the stall.
TEST_F(StreamOutTest, NextStepIn) {
    const u32 never = VYNStreamOut::kNoStepDue;
    u32 t = 5000;
    EXPECT_EQ(out->NextStepIn(t), never);  // nothing sent yet
    Queue(0, 20);
    EXPECT_EQ(out->NextStepIn(t), 0u);
    out->CheckNStreamOut(++t);
    EXPECT_EQ(out->NextStepIn(t), 501u);
    EXPECT_EQ(out->NextStepIn(t + 500), 1u);
    EXPECT_EQ(out->NextStepIn(t + 501), 0u);
    Control("ICMD=2;SEQ=1;Count=1;");
    EXPECT_EQ(out->NextStepIn(t), 0u);
    out->CheckNStreamOut(++t);  // the resend
    EXPECT_EQ(out->NextStepIn(t), 501u);
    Control("ICMD=1;SEQ=1;");
    EXPECT_EQ(out->NextStepIn(t), 0u);  // all acknowledged: one step notes it
    out->CheckNStreamOut(++t);
    EXPECT_EQ(out->NextStepIn(t), never);

    t += 60000;
    Control("ICMD=1;SEQ=60000;");  // from before the wrap: numerically above
    ASSERT_EQ(out->GetAckSeq(), 60000);
    EXPECT_EQ(out->NextStepIn(t), 0u);
    rec.Clear();
    out->CheckNStreamOut(t);
    EXPECT_EQ(out->NextStepIn(t), 500u);
    out->CheckNStreamOut(t + 499);
    EXPECT_TRUE(rec.Texts().empty());
    out->CheckNStreamOut(t + 500);
    EXPECT_EQ(rec.Texts().size(), 1u);
    for (int i = 1; i <= 30; ++i) out->CheckNStreamOut(t + 500 + 600 * i);
    EXPECT_EQ(rec.Texts().size(), 31u);
    EXPECT_TRUE(rec.statuses.empty());  // 18501 ms of stall

    // The same for a sender that never sent: its start counts as idle.
    Start(false);
    rec.Clear();
    EXPECT_EQ(out->NextStepIn(t), never);
    Control("ICMD=1;SEQ=60000;");
    ASSERT_EQ(out->GetAckSeq(), 60000);
    EXPECT_EQ(out->NextStepIn(t), 0u);
    out->CheckNStreamOut(t);
    EXPECT_EQ(out->NextStepIn(t), 500u);
    EXPECT_TRUE(rec.Texts().empty());
}

// The checker sleeps while HasWork is false: nothing queued, everything
// acknowledged, no resend asked for.
TEST_F(StreamOutTest, HasWorkUntilEverythingIsAcknowledged) {
    EXPECT_FALSE(out->HasWork());
    Queue(0, 20);
    EXPECT_TRUE(out->HasWork());  // bytes queued
    Step();
    EXPECT_TRUE(out->HasWork());  // packet 1 unacknowledged
    Control("ICMD=1;SEQ=1;Count=0;");
    EXPECT_FALSE(out->HasWork());
    Control("ICMD=2;SEQ=1;Count=1;Flag=0;");
    EXPECT_TRUE(out->HasWork());  // a resend is due
    Step();
    EXPECT_FALSE(out->HasWork());
}

}  // namespace
