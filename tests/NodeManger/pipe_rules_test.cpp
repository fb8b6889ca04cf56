// The per-pipe rules on their own: send sequence, acceptance of received
// frames, the run route of frames written here, and the channel-1
// aggregates with their split.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NodeManger/EPPipeRecords.h"
#include "NodeManger/EPPipeTestBuf.h"
#include "netfactory/VYNetCodes.h"

namespace {

// The expected values show send numbers running 1 to 4000 and wrapping from 4000 back to 1, with
// 0, the value of a fresh record, giving 1, so 0 is never sent.
TEST(PipeSendSeq, RunsOneToFourThousandThenOneAgain) {
    EXPECT_EQ(NextPipeSendSeq(0), 1);
    EXPECT_EQ(NextPipeSendSeq(1), 2);
    EXPECT_EQ(NextPipeSendSeq(3999), 4000);
    EXPECT_EQ(NextPipeSendSeq(4000), 1);
}

// One table row: the receive record before the frame (last number, last route, waiting for a key
// frame), the incoming frame (number, route, level, type), the expected verdict, and the three
// record fields afterwards.
struct AcceptCase {
    const char* name;
    u16 last, lastRoute;
    bool waiting;
    u16 seq, route;
    u32 level, type;
    bool accepted;
    u16 lastAfter, routeAfter;
    bool waitingAfter;
};

const u32 RTP = VYTP_RTP, INBAND = VYTP_INBAND;

// Record before, the frame, the verdict and the record after.
const AcceptCase kAcceptCases[] = {
    {"first frame, any number", 0, 0, true, 3777, 2, 3, RTP, true, 3777, 2, false},
    {"number 0 before anything", 0, 0, false, 0, 1, 2, RTP, false, 0, 0, false},
    {"number 0 later", 5, 1, false, 0, 1, 2, RTP, false, 5, 1, false},
    {"next in sequence", 5, 1, false, 6, 1, 3, RTP, true, 6, 1, false},
    {"4000 then 1 is in sequence", 4000, 1, false, 1, 1, 3, RTP, true, 1, 1, false},
    {"3999 then 1 is a gap", 3999, 1, false, 1, 1, 3, RTP, false, 1, 1, true},
    {"gap: level 3 waits for a key frame", 5, 1, false, 8, 1, 3, RTP, false, 8, 1, true},
    {"gap: level 1 passes and starts the wait", 5, 1, false, 8, 1, 1, RTP, true, 8, 1, true},
    {"gap: level 2 passes and ends the wait", 5, 1, true, 8, 2, 2, RTP, true, 8, 2, false},
    {"gap: level 0 is dropped", 5, 1, false, 8, 1, 0, RTP, false, 8, 1, false},
    {"waiting: level 3 in sequence dropped, record moves on", 8, 1, true, 9, 1, 3, RTP, false, 9, 1, true},
    {"waiting: level 1 in sequence passes, still waiting", 8, 1, true, 9, 1, 1, RTP, true, 9, 1, true},
    {"waiting: key frame in sequence ends the wait", 8, 1, true, 9, 1, 2, RTP, true, 9, 1, false},
    {"waiting: level 0 in sequence dropped", 8, 1, true, 9, 1, 0, RTP, false, 9, 1, true},
    {"not waiting: level 0 in sequence passes", 8, 1, false, 9, 1, 0, RTP, true, 9, 1, false},
    {"repeat dropped", 10, 1, false, 10, 1, 3, RTP, false, 10, 1, false},
    {"repeat, level 1 text passes, nothing recorded", 10, 1, true, 10, 3, 1, INBAND, true, 10, 1, true},
    {"repeat, level 1 media dropped", 10, 1, false, 10, 1, 1, RTP, false, 10, 1, false},
    {"repeat, key frame of the route resynchronises", 10, 1, true, 10, 1, 2, RTP, true, 10, 1, false},
    {"repeat, key frame of another route dropped", 10, 1, false, 10, 2, 2, RTP, false, 10, 1, false},
    {"older frame dropped", 10, 1, false, 9, 1, 3, RTP, false, 10, 1, false},
    {"older key frame of the route: back to it", 10, 1, true, 9, 1, 2, RTP, true, 9, 1, false},
    {"1499 ahead is a gap", 10, 1, false, 1509, 1, 3, RTP, false, 1509, 1, true},
    {"1500 ahead counts as old", 10, 1, false, 1510, 1, 3, RTP, false, 10, 1, false},
    {"1500 ahead, key frame of the route taken", 10, 1, false, 1510, 1, 2, RTP, true, 1510, 1, false},
    {"1500 ahead across the wrap counts as old", 3000, 1, false, 500, 1, 1, RTP, false, 3000, 1, false},
    {"1499 ahead across the wrap is a gap", 3000, 1, false, 499, 1, 1, RTP, true, 499, 1, true},
    {"behind a number above 4000 (negative remainder)", 4095, 1, false, 1, 1, 1, RTP, false, 4095, 1, false},
};

// Each row starts from a fresh record with only the three receive fields set. The rows treat the
// distance ahead modulo 4000 below 1500 as a gap and 1500 or more as old; for example, last 3000
// and frame 500 gives 500 + 4000 - 3000 = 1500, which is old, while frame 499 gives 1499, a gap.
TEST(PipeAccept, Table) {
    for (const AcceptCase& c : kAcceptCases) {
        PIPEMangerStruct record;
        record.nRecvSeq = c.last;
        record.nRecvRountID = c.lastRoute;
        record.bWaitKeyFrame = c.waiting;
        // The record is checked even when the frame is dropped, because a dropped frame can still
        // move it: waiting, a level-3 frame numbered 9 after 8 is refused but leaves the record at
        // 9.
        EXPECT_EQ(AcceptPipeFrame(record, c.seq, c.route, c.level, c.type), c.accepted) << c.name;
        EXPECT_EQ(record.nRecvSeq, c.lastAfter) << c.name;
        EXPECT_EQ(record.nRecvRountID, c.routeAfter) << c.name;
        EXPECT_EQ(record.bWaitKeyFrame, c.waitingAfter) << c.name;
        // The send number must stay 0, because acceptance works only on the receive side of the
        // record.
        EXPECT_EQ(record.nSendSeq, 0) << c.name;
    }
}

// After a route starts or switches, the node's own predicted frames wait
// for a frame that may lead on the new route.
TEST(PipeRunRoute, RestartFlagTable) {
    // A frame written here by level and type, the route the write should return (0 while the
    // restart is pending), and the restart flag expected afterwards.
    struct Write {
        u32 level, type, route;
        bool restartAfter;
    };
    // The two level-3 frames get route 0 and the flag stays up. The level-1 text goes out on route
    // 2 but does not clear the flag. The level-2 key frame clears it, so the last level-3 frame
    // also goes on route 2.
    const Write afterSwitch[] = {
        {3, RTP, 0, true}, {3, RTP, 0, true}, {1, INBAND, 2, true}, {2, RTP, 2, false}, {3, RTP, 2, false},
    };
    RunRountIDStruct run;
    run.nRountID = 2;
    run.bRestart = true;
    for (const Write& w : afterSwitch) {
        EXPECT_EQ(RunRouteForWrite(run, w.level, w.type), w.route) << "level " << w.level;
        EXPECT_EQ(run.bRestart, w.restartAfter) << "level " << w.level;
    }
    // Levels 0 and 1 of media type each lead on the new route by themselves, unlike the level-1
    // text frame above.
    for (u32 level : {0u, 1u}) {
        run.bRestart = true;
        EXPECT_EQ(RunRouteForWrite(run, level, RTP), 2u);
        EXPECT_FALSE(run.bRestart) << "level " << level << " leads on the new route";
    }
}

// The length written into the head counts the head plus the payload, the same way the node's
// frames do.
std::string Frame(u16 seq, const std::string& payload, u8 level = 3) {
    _RTSHead head;
    head.type = VYTP_RTP;
    head.level = level;
    head.seq = seq;
    head.forward = 1;
    head.route = 1;
    head.id = 900;
    head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + payload.size());
    char packed[VY_RTS_HEAD_SIZE];
    head.Pack(packed);
    return std::string(packed, VY_RTS_HEAD_SIZE) + payload;
}

std::string AddFrame(PipeTestBufQueue& queue, u16 seq, const std::string& payload) {
    _RTSHead head;
    std::string frame = Frame(seq, payload);
    head.Unpack(frame.data());
    // Because the length is set to 1 here, the tests below can show that Add rebuilds each stored
    // record's head length from the payload.
    head.length = 1;  // the stored copy's length comes from the payload
    std::vector<char> aggregate;
    EXPECT_TRUE(queue.Add(head, payload.data(), static_cast<u16>(payload.size()), aggregate));
    return std::string(aggregate.begin(), aggregate.end());
}

std::vector<std::string> Split(const std::string& aggregate) {
    std::vector<std::string> records;
    // Each record handed over includes its own head, so the head's length must equal the record
    // length.
    SplitTestBuf(aggregate.data(), aggregate.size(), [&](const _RTSHead& head, const char* record, u16 len) {
        EXPECT_EQ(head.length, len);
        records.push_back(std::string(record, len));
    });
    return records;
}

TEST(PipeTestBuf, NewestThreeOldestFirst) {
    const std::string p[] = {Frame(1, "one"), Frame(2, "second"), Frame(3, ""), Frame(4, "fourth!"),
                             Frame(5, "5")};
    // Each aggregate holds the newest three frames at most, oldest first. The empty third payload
    // still adds a head-only record.
    const std::string want[] = {p[0], p[0] + p[1], p[0] + p[1] + p[2], p[1] + p[2] + p[3], p[2] + p[3] + p[4]};
    PipeTestBufQueue queue;
    for (int i = 0; i < 5; ++i) {
        std::string payload = p[i].substr(VY_RTS_HEAD_SIZE);
        EXPECT_EQ(AddFrame(queue, static_cast<u16>(i + 1), payload), want[i]) << "aggregate " << i + 1;
        // At most two frames are kept between adds; the third record in an aggregate is always the
        // frame just added.
        EXPECT_LE(queue.Size(), 2u) << "at most two are kept between sends";
    }
    EXPECT_EQ(Split(want[3]), (std::vector<std::string>{p[1], p[2], p[3]}));
}

TEST(PipeTestBuf, AggregateFitsOneFrame) {
    PipeTestBufQueue queue;
    std::string big(40000, 'a'), next(30000, 'b');
    AddFrame(queue, 1, big);
    std::string aggregate = AddFrame(queue, 2, next);
    // 40000 + 30000 bytes plus heads overflow one 0xFFFF frame, so the aggregate drops the older
    // frame. A following "c" fits alongside the 30000-byte one, giving two records.
    ASSERT_EQ(Split(aggregate).size(), 1u) << "the older frame is left out of this aggregate";
    EXPECT_EQ(Split(aggregate)[0], Frame(2, next));
    EXPECT_EQ(Split(AddFrame(queue, 3, "c")).size(), 2u);

    // A frame that cannot travel behind an outer head is not stored.
    std::string huge(0xFFFF - 2 * VY_RTS_HEAD_SIZE + 1, 'x');
    // The output starts non-empty to show that a refused Add clears it.
    std::vector<char> out{'?'};
    _RTSHead head;
    // One byte too many: the payload plus its own head plus an outer head would come to 0xFFFF +
    // 1.
    EXPECT_FALSE(queue.Add(head, huge.data(), static_cast<u16>(huge.size()), out));
    EXPECT_TRUE(out.empty());
    huge.pop_back();
    EXPECT_TRUE(queue.Add(head, huge.data(), static_cast<u16>(huge.size()), out));
    // One byte shorter, the aggregate is the payload plus one head, 0xFFFF - head size, so with
    // the outer head it fills exactly 0xFFFF.
    EXPECT_EQ(out.size(), 0xFFFFu - VY_RTS_HEAD_SIZE);
}

// Records that do not tile the aggregate end the split where they go wrong.
TEST(PipeTestBuf, SplitStopsAtBadRecord) {
    const std::string good = Frame(1, "abc") + Frame(2, "");
    auto withLength = [](std::string frame, u16 length) {
        // Bytes 3 and 4 of a packed head hold the length, low byte first, which the cases
        // overwrite to corrupt a record.
        frame[3] = static_cast<char>(length & 0xFF);
        frame[4] = static_cast<char>(length >> 8);
        return frame;
    };
    struct Case {
        const char* name;
        std::string aggregate;
        size_t records;
    };
    const Case cases[] = {
        {"empty", "", 0},
        {"exact", good, 2},
        {"length 0", good + withLength(Frame(3, "x"), 0) + Frame(4, "y"), 2},
        {"length below the head", good + withLength(Frame(3, "x"), 8), 2},
        {"runs past the end", good + withLength(Frame(3, "x"), 11), 2},
        {"cut head at the end", good + Frame(3, "x").substr(0, 5), 2},
        {"first record bad", withLength(Frame(1, "x"), 65535) + good, 0},
    };
    // Records before the first bad one are kept and nothing after it is read, so the valid
    // Frame(4) behind the zero length is never counted.
    for (const Case& c : cases) EXPECT_EQ(Split(c.aggregate).size(), c.records) << c.name;
}

}  // namespace
