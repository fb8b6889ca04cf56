// Ordering window, gaps, acknowledgements, loss reports and query answers of
// the stream receiver, and the reassembly of frames from channel slices.
#include <gtest/gtest.h>

#include <random>

#include "VYNStream/NStreamChannel.h"
#include "VYNStream/VYNStreamIn.h"
#include "stream_test_util.h"

using namespace streamtest;

namespace {

class StreamInTest : public testing::Test {
protected:
    // Every test starts with a running receiver. RefusesMalformedPackets shows that a receiver
    // that was never started with Run refuses packets.
    StreamInTest() : in(&rec, 4, 7, 8) { in.Run(0); }

    // Builds a packet with sequence seq on channel 0 that carries a 20-byte frame whose id is seq.
    // FrameIds can then map each frame handed up back to the sequence that carried it. By default
    // the packet goes to the fixture's receiver.
    bool Feed(u16 seq, u32 tick = 0, VYNStreamIn* to = nullptr) {
        Bytes p = SlicePacket(seq, 0, MakeFrame(20, seq));
        return (to ? to : &in)->SetDataBuf(p.data(), static_cast<u16>(p.size()), tick);
    }
    // The counter is u32 so that last = 65535 still ends the loop; a u16 counter would wrap to 0
    // and never pass last.
    void FeedRange(u16 first, u16 last) {
        for (u32 s = first; s <= last; ++s) Feed(static_cast<u16>(s));
    }
    // The length counts the terminating null as well as the text.
    void Query(const std::string& text) { in.DoEventMessage(text.c_str(), static_cast<u16>(text.size() + 1)); }
    // Reads the head id of each recorded frame in the order the frames were handed up, so the
    // result shows delivery order.
    std::vector<u32> FrameIds() const {
        std::vector<u32> ids;
        for (const Frame& f : rec.frames) {
            _RTSHead head;
            head.Unpack(f.bytes.data());
            ids.push_back(head.id);
        }
        return ids;
    }
    static std::vector<u32> Range(u32 first, u32 last) {
        std::vector<u32> r;
        for (u32 s = first; s <= last; ++s) r.push_back(s);
        return r;
    }

    Recorder rec;
    VYNStreamIn in;
};

// A gap at 11: held 12, loss report and an acknowledgement listing 11 (the
// eleventh step writes one); 11 closes it without a step of its own.
TEST_F(StreamInTest, GapOpensAndCloses) {
    FeedRange(1, 10);
    // 12 is the eleventh step: it is held, the gap starts at 11, and frames stop at 10.
    Feed(12);
    EXPECT_EQ(in.GetLastSeq(), 12);
    EXPECT_EQ(in.GetGapStart(), 11u);
    EXPECT_EQ(FrameIds(), Range(1, 10));
    // 11 closes the gap and releases the held 12 with it, so the last sequence stays 12.
    Feed(11);
    EXPECT_EQ(in.GetLastSeq(), 12);
    EXPECT_EQ(in.GetGapStart(), vy_stream::kSeqNone);
    Feed(13);
    // Acknowledgements come on steps 1 and 6. Step 11 writes the loss report, then an
    // acknowledgement that lists 11 and carries the gap start as SEQ.
    EXPECT_EQ(rec.Texts(), (std::vector<std::string>{
                               "ICMD=1;SEQ=1;TIME=0;",
                               "ICMD=1;SEQ=6;TIME=0;",
                               "ICMD=2;SEQ=11;Count=1;Flag=1;",
                               "ICMD=1;Flag=1;LostSEQ_0=11;Count=1;SEQ=11;TIME=0;",
                           }));
    EXPECT_EQ(FrameIds(), Range(1, 13));
    EXPECT_EQ(rec.alive, 12u);  // every step but the one that closed the gap
    EXPECT_TRUE(rec.statuses.empty());
}

TEST_F(StreamInTest, InOrderAcrossTheWrap) {
    // Sequences run from 1 to 65500, and the one after 65500 is 1.
    FeedRange(1, 65500);
    Feed(65500);  // duplicate
    EXPECT_EQ(in.GetLastSeq(), 65500);
    EXPECT_EQ(in.GetGapStart(), vy_stream::kSeqNone);
    Feed(1);
    // The 65500 frames plus the one carried by sequence 1; the duplicate 65500 is not handed up
    // again.
    ASSERT_EQ(rec.frames.size(), 65501u);
    EXPECT_EQ(FrameIds().back(), 1u);
    EXPECT_EQ(in.GetLastSeq(), 1);
}

TEST_F(StreamInTest, HoldsOnlyWithin500Sequences) {
    FeedRange(1, 100);
    rec.Clear();
    // 601 lies 501 past 100, so it is dropped silently and writes no text.
    Feed(601);
    EXPECT_EQ(in.GetLastSeq(), 100);
    EXPECT_TRUE(rec.sent.empty());
    Feed(600);  // the 101st step writes an acknowledgement
    // 600 lies exactly 500 past 100, so it is held. The missing sequences are 101 to 599, which is
    // 499 of them.
    EXPECT_EQ(in.GetGapStart(), 101u);
    EXPECT_EQ(in.GetLastSeq(), 600);
    // it lists the first 36 of the 499 missing sequences
    std::string keys;
    for (int i = 0; i < 36; ++i) keys += "LostSEQ_" + std::to_string(i) + "=" + std::to_string(101 + i) + ";";
    EXPECT_EQ(rec.Texts(), (std::vector<std::string>{"ICMD=2;SEQ=101;Count=499;Flag=1;",
                                                     "ICMD=1;Flag=1;" + keys + "Count=36;SEQ=101;TIME=0;"}));
}

TEST_F(StreamInTest, FifthDuplicateRepeatsTheLossReport) {
    FeedRange(1, 2);
    Feed(4);
    // These four duplicates of 2 add no text. Only the fifth repeats the loss report for 3.
    for (int i = 0; i < 4; ++i) Feed(2);
    EXPECT_EQ(rec.Texts().size(), 2u);
    Feed(2);
    const std::vector<std::string> texts = rec.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1], "ICMD=2;SEQ=3;Count=1;Flag=1;");
    EXPECT_EQ(texts[2], texts[1]);
    EXPECT_EQ(FrameIds(), (std::vector<u32>{1, 2}));
    // 3 releases itself and the held 4 together.
    Feed(3);
    EXPECT_EQ(FrameIds(), Range(1, 4));
}

TEST_F(StreamInTest, OverTcpOrdersWithoutControl) {
    VYNStreamIn tcp(&rec, 4, 7, 8);
    tcp.EnableTransTCP();
    tcp.Run(0);
    // 3 arrives before 2, yet the frames still come out as 1 to 4 with no text and no alive call.
    for (u16 seq : {1, 3, 2, 4}) Feed(seq, 0, &tcp);
    EXPECT_EQ(FrameIds(), Range(1, 4));
    EXPECT_TRUE(rec.sent.empty());
    EXPECT_EQ(rec.alive, 0u);
}

// Each receiver counts its own steps. Feeding two receivers in turn gives each one
// acknowledgements on its steps 1 and 6.
TEST_F(StreamInTest, AcknowledgementStepsCountPerReceiver) {
    Recorder other;
    VYNStreamIn second(&other, 4, 7, 8);
    second.Run(0);
    for (u16 seq = 1; seq <= 6; ++seq) {
        Feed(seq);
        Feed(seq, 0, &second);
    }
    const std::vector<std::string> acks{"ICMD=1;SEQ=1;TIME=0;", "ICMD=1;SEQ=6;TIME=0;"};
    EXPECT_EQ(rec.Texts(), acks);
    EXPECT_EQ(other.Texts(), acks);
}

TEST_F(StreamInTest, RefusesMalformedPackets) {
    Bytes p = SlicePacket(1, 0, MakeFrame(20, 1));
    // A null buffer, 3 bytes, a length word that runs past the bytes, and a receiver that was not
    // started are each refused.
    EXPECT_FALSE(in.SetDataBuf(nullptr, 24, 0));
    EXPECT_FALSE(in.SetDataBuf(p.data(), 3, 0));
    EXPECT_FALSE(in.SetDataBuf(p.data(), static_cast<u16>(p.size() - 1), 0));  // length field past the bytes
    VYNStreamIn idle(&rec, 4, 7, 8);
    EXPECT_FALSE(idle.SetDataBuf(p.data(), static_cast<u16>(p.size()), 0));
    EXPECT_TRUE(in.SetDataBuf(p.data(), static_cast<u16>(p.size() + 0), 0));
    // Only the accepted packet hands up a frame.
    EXPECT_EQ(rec.frames.size(), 1u);
}

// One query run: the sequences fed, the query text, the texts it must write, the statuses it must
// report, and the last sequence afterwards.
struct QueryCase {
    const char* name;
    std::vector<u16> fed;
    std::string query;
    std::vector<std::string> answers;
    std::vector<u16> statuses;
    u16 lastSeq;
};

class StreamInQuery : public StreamInTest, public testing::WithParamInterface<QueryCase> {};

TEST_P(StreamInQuery, Answers) {
    const QueryCase& c = GetParam();
    u32 tick = 100;
    // The packets arrive at ticks 110, 120 and so on. Only the texts written after the query are
    // compared.
    for (u16 seq : c.fed) Feed(seq, tick += 10);
    const size_t before = rec.Texts().size();
    Query(c.query);
    const std::vector<std::string> texts = rec.Texts();
    EXPECT_EQ(std::vector<std::string>(texts.begin() + before, texts.end()), c.answers);
    EXPECT_EQ(rec.statuses, c.statuses);
    EXPECT_EQ(in.GetLastSeq(), c.lastSeq);
}

// TIME=40 is 150 minus 110. TailMissing lists 6 to 8 and moves the last sequence to 8.
// SenderGaveUp gives guard 4, which is past the open gap at 3, so the receiver reports status 12
// and answers nothing. Stale asks about 3, which is below the last sequence 5, and gets nothing.
// ICMD=1 is no query. The bencoded form is answered like the text form.
INSTANTIATE_TEST_SUITE_P(
    Queries, StreamInQuery,
    testing::Values(
        // group 1..5 arrived from tick 110 to 150
        QueryCase{"AllThere", {1, 2, 3, 4, 5}, "ICMD=29;SEQ=5;GUARDSEQ=0;", {"ICMD=1;SEQ=5;TIME=40;Flag=1;"}, {}, 5},
        QueryCase{"TailMissing",
                  {1, 2, 3, 4, 5},
                  "ICMD=29;SEQ=8;GUARDSEQ=5;",
                  {"ICMD=1;SEQ=6;TIME=0;LostSEQ_0=6;LostSEQ_1=7;LostSEQ_2=8;Count=3;Flag=1;"},
                  {},
                  8},
        QueryCase{"GapOpen",
                  {1, 2, 4},
                  "ICMD=29;SEQ=4;GUARDSEQ=3;",
                  {"ICMD=1;SEQ=3;TIME=0;LostSEQ_0=3;Count=1;Flag=1;"},
                  {},
                  4},
        QueryCase{"SenderGaveUp", {1, 2, 4}, "ICMD=29;SEQ=4;GUARDSEQ=4;", {}, {12}, 4},
        QueryCase{"Stale", {1, 2, 3, 4, 5}, "ICMD=29;SEQ=3;GUARDSEQ=0;", {}, {}, 5},
        QueryCase{"NotAQuery", {1, 2}, "ICMD=1;SEQ=9;", {}, {}, 2},
        QueryCase{"Bencode", {1, 2}, "d4:ICMDi29e3:SEQi2ee", {"ICMD=1;SEQ=2;TIME=0;Flag=1;"}, {}, 2}),
    [](const testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

TEST_F(StreamInTest, QueriedTailArrivesInOrder) {
    FeedRange(1, 5);
    Query("ICMD=29;SEQ=8;GUARDSEQ=5;");
    // The query marked 6 to 8 as expected. These packets arrive out of order, still come out as 1
    // to 9, and leave no gap open.
    for (u16 seq : {7, 6, 8, 9}) Feed(seq);
    EXPECT_EQ(FrameIds(), Range(1, 9));
    EXPECT_EQ(in.GetGapStart(), vy_stream::kSeqNone);
}

struct AggregateCase {
    const char* name;
    Bytes blocks;
    std::vector<u32> frames;
    std::vector<u16> statuses;
};

class StreamInAggregate : public StreamInTest, public testing::WithParamInterface<AggregateCase> {};

TEST_P(StreamInAggregate, SplitsSubBlocks) {
    // Sequence 1 carries all the sub-blocks. SetDataBuf accepts the packet even when a block is
    // bad.
    Bytes p = AggregatedPacket(1, GetParam().blocks);
    EXPECT_TRUE(in.SetDataBuf(p.data(), static_cast<u16>(p.size()), 0));
    EXPECT_EQ(FrameIds(), GetParam().frames);
    EXPECT_EQ(rec.statuses, GetParam().statuses);
}

// A bad block ends the split and reports status 1. Blocks after it are lost, as frame 3 in
// UnknownChannel shows. A length of 2 leaves no room for a frame after the word. RunsPastThePacket
// claims 40 bytes beyond the end. CutSubHeader leaves one byte where a two-byte word belongs.
INSTANTIATE_TEST_SUITE_P(
    Blocks, StreamInAggregate,
    testing::Values(
        AggregateCase{"TwoChannels", Concat({SubBlock(0, MakeFrame(30, 1)), SubBlock(3, MakeFrame(40, 2))}), {1, 2}, {}},
        AggregateCase{"SameChannelTwice",
                      Concat({SubBlock(1, MakeFrame(30, 1)), SubBlock(1, MakeFrame(12, 2))}),
                      {1, 2},
                      {}},
        AggregateCase{"UnknownChannel",
                      Concat({SubBlock(0, MakeFrame(30, 1)), SubBlock(5, MakeFrame(30, 2)), SubBlock(1, MakeFrame(30, 3))}),
                      {1},
                      {1}},
        AggregateCase{"LengthBelowThree", Concat({SubBlock(0, MakeFrame(30, 1)), SubBlock(0, {}, 2)}), {1}, {1}},
        AggregateCase{"RunsPastThePacket", Concat({SubBlock(0, MakeFrame(30, 1)), SubBlock(2, MakeFrame(30, 2), 40)}), {1}, {1}},
        AggregateCase{"CutSubHeader", Concat({SubBlock(0, MakeFrame(30, 1)), Bytes{0x01}}), {1}, {1}}),
    [](const testing::TestParamInfo<AggregateCase>& info) { return std::string(info.param.name); });

// A sequence-0 packet carries one frame outside the sequence, when its head
// lies wholly inside it.
TEST_F(StreamInTest, FrameOutsideTheSequence) {
    // The whole frame on channel 2 is the only one handed up.
    Bytes whole = SlicePacket(0, 2, MakeFrame(30, 77));
    Bytes cut = SlicePacket(0, 0, MakeFrame(30, 78));
    cut.resize(20);
    // The packet's own word is made to match the 20 bytes now present, so only the frame head
    // disagrees.
    VYPutU16(cut.data() + 2, vy_stream::RedBodyWord(false, 0, 20));  // head claims 30
    Bytes tiny = SlicePacket(0, 0, Bytes(8, 1));                     // no room for a head
    Bytes shortHead = SlicePacket(0, 0, MakeFrame(30, 79));
    shortHead[7] = 5;  // head length 5
    for (Bytes* p : {&whole, &cut, &tiny, &shortHead}) in.SetDataBuf(p->data(), static_cast<u16>(p->size()), 0);
    ASSERT_EQ(rec.frames.size(), 1u);
    EXPECT_EQ(rec.frames[0].channel, 2);
    EXPECT_EQ(FrameIds(), (std::vector<u32>{77}));
    // Sequence-0 packets leave the ordering window where it was.
    EXPECT_EQ(in.GetLastSeq(), 0);
}

// Reassembly of one channel from its slices.
struct SliceCase {
    const char* name;
    std::vector<Bytes> slices;
    // The list is cumulative, since the recorder keeps every earlier frame.
    std::vector<std::vector<u32>> framesAfter;  // ids handed up after each slice
    i32 state;                                  // after the last slice
    // Bytes the channel still keeps after the last slice.
    u32 held;
};

class StreamChannel : public testing::TestWithParam<SliceCase> {};

Bytes Part(const Bytes& b, size_t from, size_t n) { return Bytes(b.begin() + from, b.begin() + from + n); }

// 2000 bytes, cut 900, 900 and 200 in SpansThreeSlices. kNext's 1000 bytes are split at 5 and at
// 100.
const Bytes kLong = MakeFrame(2000, 5);
const Bytes kNext = MakeFrame(1000, 6);

TEST_P(StreamChannel, JoinsAndSplits) {
    Recorder rec;
    NStreamChannel channel;
    const SliceCase& c = GetParam();
    for (size_t i = 0; i < c.slices.size(); ++i) {
        Bytes slice = c.slices[i];
        // Each frame must equal MakeFrame rebuilt from its own head fields, so every join is
        // checked byte for byte.
        channel.Append(2, slice.data(), static_cast<u32>(slice.size()), &rec);
        std::vector<u32> ids;
        for (const Frame& f : rec.frames) {
            EXPECT_EQ(f.channel, 2);
            _RTSHead head;
            head.Unpack(f.bytes.data());
            ids.push_back(head.id);
            EXPECT_EQ(f.bytes, MakeFrame(head.length, head.id, head.version)) << "frame " << head.id;
        }
        EXPECT_EQ(ids, c.framesAfter[i]) << "after slice " << i;
    }
    EXPECT_EQ(channel.State(), c.state);
    EXPECT_EQ(channel.Held(), c.held);
    // A buffer exists exactly when bytes are held.
    EXPECT_EQ(channel.HasBuffer(), c.held > 0);
}

// FrameThenPartOfNext ends with state 1000, which is kNext's full length, and 100 bytes held. A
// bad version or a head length below nine drops the rest of its slice, and the next slice starts
// fresh with frame 4. Zero bytes never form a frame, and the third slice still parses.
INSTANTIATE_TEST_SUITE_P(
    Slices, StreamChannel,
    testing::Values(
        SliceCase{"TwoWholeFrames", {Concat({MakeFrame(50, 1), MakeFrame(60, 2)})}, {{1, 2}}, 0, 0},
        SliceCase{"SpansThreeSlices",
                  {Part(kLong, 0, 900), Part(kLong, 900, 900), Part(kLong, 1800, 200)},
                  {{}, {}, {5}},
                  0,
                  0},
        SliceCase{"HeadCutShort",
                  {Concat({MakeFrame(50, 1), Part(kNext, 0, 5)}), Part(kNext, 5, 900), Part(kNext, 905, 95)},
                  {{1}, {1}, {1, 6}},
                  0,
                  0},
        SliceCase{"FrameThenPartOfNext",
                  {Concat({MakeFrame(50, 1), Part(kNext, 0, 100)})},
                  {{1}},
                  1000,
                  100},
        // a head-only frame at the end waits for more bytes
        SliceCase{"HeadOnlyWaits",
                  {Concat({MakeFrame(50, 1), MakeFrame(9, 2)}), MakeFrame(30, 3)},
                  {{1}, {1, 2, 3}},
                  0,
                  0},
        SliceCase{"BadVersionDropsRestOfSlice",
                  {Concat({MakeFrame(50, 1), MakeFrame(30, 2, 0), MakeFrame(40, 3)}), MakeFrame(20, 4)},
                  {{1}, {1, 4}},
                  0,
                  0},
        SliceCase{"LengthBelowNineDropsRestOfSlice",
                  {Concat({MakeFrame(50, 1), Bytes{0x32, 0, 0, 5, 0, 0, 0, 0, 0, 7, 7}}), MakeFrame(20, 4)},
                  {{1}, {1, 4}},
                  0,
                  0},
        SliceCase{"ShortHeadThenBadHead",
                  {Bytes(4, 0), Bytes(8, 0), MakeFrame(20, 4)},
                  {{}, {}, {4}},
                  0,
                  0}),
    [](const testing::TestParamInfo<SliceCase>& info) { return std::string(info.param.name); });

// Any cut of a stream of frames gives the frames back in order.
TEST(StreamChannelCuts, AnySlicingGivesTheFramesBack) {
    // The fixed seed makes every round repeat exactly.
    std::mt19937 rng(11);
    for (int round = 0; round < 50; ++round) {
        Bytes stream;
        std::vector<u32> ids;
        for (u32 id = 1; id <= 60; ++id) {
            // About a quarter of the frames are head-only at 9 bytes. The rest are larger, now and
            // then up to a few thousand bytes, so frames span many slices.
            const u32 size = rng() % 4 == 0 ? 9 : 9 + rng() % (rng() % 8 == 0 ? 5000 : 300);
            const Bytes f = MakeFrame(size, id);
            stream.insert(stream.end(), f.begin(), f.end());
            ids.push_back(id);
        }
        const Bytes last = MakeFrame(20, 61);  // so no head-only frame ends the channel
        stream.insert(stream.end(), last.begin(), last.end());
        ids.push_back(61);
        Recorder rec;
        NStreamChannel channel;
        for (size_t off = 0; off < stream.size();) {
            // Slices are mostly up to 900 bytes, with a share of 1 to 12 bytes that cut heads
            // apart. The last slice is trimmed to what remains.
            const size_t n = std::min<size_t>(stream.size() - off, 1 + rng() % (rng() % 4 == 0 ? 12 : 900));
            Bytes slice(stream.begin() + off, stream.begin() + off + n);
            channel.Append(0, slice.data(), static_cast<u32>(n), &rec);
            off += n;
        }
        std::vector<u32> got;
        for (const Frame& f : rec.frames) {
            _RTSHead head;
            head.Unpack(f.bytes.data());
            got.push_back(head.id);
            ASSERT_EQ(f.bytes, MakeFrame(head.length, head.id));
        }
        ASSERT_EQ(got, ids) << "round " << round;
        // Once the closing frame is handed up, nothing stays buffered.
        EXPECT_FALSE(channel.HasBuffer());
    }
}

}  // namespace
