// Reliable delivery without a node around it: the delivery head on the
// wire, the source's store of unacknowledged frames with its waiting
// writers, and a destination's in-order intake.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "NodeManger/NoLostDataBug.h"
#include "netfactory/VYNetCodes.h"

namespace {

// Two destination ids. kE also serves as a node that is not a destination of the store.
const u32 kD = 70001, kE = 70004;

// Long enough that a test fails by its own checks, never by this bound.
const u32 kLongWait = 20000;

// Copies a stored frame's bytes; a refused push shows as (null), so a failed comparison still
// prints something.
std::string Stored(const NoLostData& data) { return data ? std::string(data->begin(), data->end()) : "(null)"; }

// With waitMs 0, a push to a full store fails at once; a positive value waits that long for room
// before failing.
NoLostData Push(CNoLostDataBug& store, const std::string& payload, u32 waitMs = 0) {
    _RTSHead head;
    head.type = VYTP_RTP;
    head.level = 0;
    head.id = 900000;
    return store.PushDataBufList(2, head, payload.data(), static_cast<u16>(payload.size()), waitMs);
}

// Data ids of the frames still held, in stored order. Each is narrowed to a byte, since ids run
// from 1 to 255.
std::vector<u8> Ids(CNoLostDataBug& store) {
    std::vector<u8> ids;
    for (const _DataBuf& frame : store.GetNoAckDataBuf()) ids.push_back(frame.nDataID);
    return ids;
}

bool Eventually(const std::function<bool()>& done) {
    // Polls up to 2000 times at 5 ms each, about ten seconds, then checks once more so the final
    // state decides.
    for (int i = 0; i < 2000 && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return done();
}

// A writer on its own thread, started once it waits in the store; `done`
// once its push returned.
struct Writer {
    // before is declared ahead of thread, so it is read before the writer starts. The constructor
    // then waits until the store's waiting count rises past it, which shows the push really
    // blocked.
    Writer(CNoLostDataBug& store, const std::string& payload, u32 waitMs = kLongWait)
        : before(store.GetWaitingWriters()), thread([this, &store, payload, waitMs] {
              result = Push(store, payload, waitMs);
              done = true;
          }) {
        EXPECT_TRUE(Eventually([&] { return store.GetWaitingWriters() > before; }));
    }
    // A writer still blocked keeps the destructor waiting until its push returns, at most
    // kLongWait.
    ~Writer() { thread.join(); }
    // Still waiting a little later: it has had every chance to go on.
    bool Waiting() {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return !done;
    }
    bool Finished() {
        return Eventually([this] { return done.load(); });
    }
    NoLostData result;
    std::atomic<bool> done{false};
    int before;
    std::thread thread;
};

TEST(NoLostHeadTest, LittleEndianAndTheIdCycle) {
    NoLostHead head;
    head.nDataID = 0x000000FE;
    head.nDstVYID = 0x01020304;
    char bytes[EP_NOLOST_HEAD_SIZE];
    // Both fields pack little-endian: 0xFE gives FE 00 00 00, and 0x01020304 gives 04 03 02 01.
    head.Pack(bytes);
    EXPECT_EQ(std::string(bytes, 8), std::string("\xFE\0\0\0\x04\x03\x02\x01", 8));
    NoLostHead back;
    back.Unpack(bytes);
    EXPECT_EQ(back.nDataID, 0xFEu);
    EXPECT_EQ(back.nDstVYID, 0x01020304u);
    EXPECT_EQ(NextNoLostDataID(0), 1);
    EXPECT_EQ(NextNoLostDataID(254), 255);
    // Ids cycle from 1 to 255 and skip 0, which a receiver drops as no id.
    EXPECT_EQ(NextNoLostDataID(255), 1);
}

TEST(NoLostStoreTest, FramesGetIdsOneTo255AndAreReleasedByTheLastDestination) {
    CNoLostDataBug store;
    ASSERT_TRUE(store.AddDstVYID(kD));
    EXPECT_FALSE(store.AddDstVYID(kD));
    NoLostData first = Push(store, "abc");
    // 11 bytes: the 8-byte delivery head with id 1 and destination 0, then the 3-byte payload.
    // nBoatType keeps the channel, 2.
    EXPECT_EQ(Stored(first), std::string("\x01\0\0\0\0\0\0\0abc", 11)) << "data id 1, no destination, payload";
    EXPECT_EQ(store.GetNoAckDataBuf()[0].nLen, 11);
    EXPECT_EQ(store.GetNoAckDataBuf()[0].nBoatType, 2);
    store.AckDataBuf(1, kD);
    // 300 frames, each acknowledged at once: the ids wrap from 255 to 1.
    std::vector<u8> ids;
    // The first push took id 1, so push i gets i + 2: push 253 gets 255 and push 254 wraps to 1.
    // Each acknowledgement from the only destination frees its frame, so the store ends empty.
    for (int i = 0; i < 300; ++i) {
        NoLostData data = Push(store, "x");
        ASSERT_TRUE(data) << i;
        ids.push_back(static_cast<u8>((*data)[0]));
        store.AckDataBuf(ids.back(), kD);
    }
    EXPECT_EQ(ids[253], 255);
    EXPECT_EQ(ids[254], 1) << "255 is followed by 1, never 0";
    EXPECT_EQ(store.GetDataBufCount(), 0u);
}

TEST(NoLostStoreTest, ThreeInFlightThenTheWriterWaitsForAnAcknowledgement) {
    CNoLostDataBug store;
    store.AddDstVYID(kD);
    for (const char* payload : {"1", "2", "3"}) ASSERT_TRUE(Push(store, payload));
    EXPECT_FALSE(Push(store, "no wait")) << "full, and told not to wait";
    EXPECT_FALSE(Push(store, "short wait", 30)) << "full until the time-out";

    Writer fourth(store, "4");
    EXPECT_TRUE(fourth.Waiting());
    store.AckDataBuf(2, kE);  // not a destination: nothing released
    store.AckDataBuf(9, kD);  // no such frame
    EXPECT_TRUE(fourth.Waiting());
    // D's acknowledgement frees frame 1 only; the writer then takes id 4, and the ids held are 2,
    // 3 and 4.
    store.AckDataBuf(1, kD);
    ASSERT_TRUE(fourth.Finished());
    EXPECT_EQ(Stored(fourth.result).substr(0, 1), "\x04");
    EXPECT_EQ(Ids(store), (std::vector<u8>{2, 3, 4}));
}

TEST(NoLostStoreTest, TwoDestinationsAndTheirAcknowledgements) {
    CNoLostDataBug store;
    store.AddDstVYID(kE);
    store.AddDstVYID(kD);
    EXPECT_EQ(store.GetDstList(), (std::vector<u32>{kD, kE})) << "ascending";
    Push(store, "a");
    Push(store, "b");
    store.AckDataBuf(1, kE);
    std::vector<_DataBuf> frames = store.GetNoAckDataBuf();
    ASSERT_EQ(frames.size(), 2u);
    // bAcked is true on frame 1 once E acknowledged it, although D still lacks it and the frame
    // stays stored.
    EXPECT_TRUE(frames[0].bAcked);
    EXPECT_FALSE(frames[1].bAcked);
    // Each destination's list holds the ids it has not acknowledged: D lacks both, E only 2.
    EXPECT_EQ(store.GetUNAckDataIDFromDstID(kD), (std::vector<u8>{1, 2}));
    EXPECT_EQ(store.GetUNAckDataIDFromDstID(kE), (std::vector<u8>{2}));
    store.AckDataBuf(1, kE);  // again: changes nothing
    EXPECT_EQ(Ids(store), (std::vector<u8>{1, 2}));
    store.AckDataBuf(1, kD);
    EXPECT_EQ(Ids(store), (std::vector<u8>{2}));

    // A destination that joins later owes nothing stored before it.
    store.AddDstVYID(70009);
    EXPECT_TRUE(store.GetUNAckDataIDFromDstID(70009).empty());

    // Acknowledgements are ignored while the frames are marked for a pass.
    store.GetNoAckDataBuf(true);
    store.AckDataBuf(2, kD);
    store.AckDataBuf(2, kE);
    EXPECT_EQ(Ids(store), (std::vector<u8>{2}));
    store.RestoryReSendFlag();
    store.AckDataBuf(2, kD);
    store.AckDataBuf(2, kE);
    EXPECT_TRUE(Ids(store).empty());
}

// After a resend pass a waiting writer goes on only once every frame of the
// pass is released; with nobody waiting the first release ends the pass.
TEST(NoLostStoreTest, AResendPassHoldsNewWritesBack) {
    CNoLostDataBug waited;
    waited.AddDstVYID(kD);
    Push(waited, "a");
    Push(waited, "b");
    // Both frames form the pass, and until both are freed, writers are held back although the
    // store has room for a third.
    EXPECT_EQ(waited.GetNoAckDataBuf(true).size(), 2u);
    waited.RestoryReSendFlag();
    EXPECT_FALSE(Push(waited, "c")) << "two stored, but the pass's frames come first";
    Writer writer(waited, "c");
    // Freeing frame 1 alone leaves frame 2 of the pass, so the writer stays blocked.
    waited.AckDataBuf(1, kD);
    EXPECT_TRUE(writer.Waiting());
    waited.AckDataBuf(2, kD);
    ASSERT_TRUE(writer.Finished());
    EXPECT_TRUE(writer.result);

    CNoLostDataBug idle;
    idle.AddDstVYID(kD);
    Push(idle, "a");
    Push(idle, "b");
    idle.GetNoAckDataBuf(true);
    idle.RestoryReSendFlag();
    idle.AckDataBuf(1, kD);
    EXPECT_TRUE(Push(idle, "c"));

    CNoLostDataBug empty;
    empty.AddDstVYID(kD);
    // A pass over an empty store marks nothing, so later pushes are not held back.
    EXPECT_TRUE(empty.GetNoAckDataBuf(true).empty());
    EXPECT_TRUE(Push(empty, "nothing to resend: no wait"));
}

TEST(NoLostStoreTest, ADestinationLeavingReleasesWhatOnlyItLacked) {
    CNoLostDataBug store;
    store.AddDstVYID(kD);
    store.AddDstVYID(kE);
    for (const char* payload : {"1", "2", "3"}) Push(store, payload);
    // E has frames 1 and 3 and D has none; three frames fill the store, so the writer waits.
    store.AckDataBuf(1, kE);
    store.AckDataBuf(3, kE);
    Writer writer(store, "4");
    EXPECT_TRUE(writer.Waiting());
    // With D gone, frames 1 and 3, which only D lacked, are freed. Frame 2 still lacks E and
    // stays, so the writer goes on with id 4.
    store.DelDstVYID(kD);
    store.ReCheckDataBuf();
    ASSERT_TRUE(writer.Finished());
    EXPECT_TRUE(writer.result);
    EXPECT_EQ(Ids(store), (std::vector<u8>{2, 4}));
}

// A destination leaving after a resend pass releases what only it lacked;
// with nobody waiting that release ends the pass, as an acknowledgement
// would. Left standing, the pass would hold every later write back until
// its time-out: no frame is left whose acknowledgement could end it.
TEST(NoLostStoreTest, ADestinationLeavingEndsAResendPassNobodyWaitsOn) {
    CNoLostDataBug store;
    store.AddDstVYID(kD);
    store.AddDstVYID(kE);
    Push(store, "a");
    // D has frame 1, so only E lacks it; removing E frees it and leaves the store empty.
    store.AckDataBuf(1, kD);
    EXPECT_EQ(store.GetNoAckDataBuf(true).size(), 1u);
    store.RestoryReSendFlag();
    store.DelDstVYID(kE);
    store.ReCheckDataBuf();
    EXPECT_EQ(store.GetDataBufCount(), 0u);
    EXPECT_TRUE(Push(store, "b")) << "room without waiting";

    // A frame of the pass left: the first release ends the pass all the same.
    CNoLostDataBug partly;
    partly.AddDstVYID(kD);
    partly.AddDstVYID(kE);
    Push(partly, "a");
    Push(partly, "b");
    // Frame 1 lacks only E and frame 2 lacks both, so removing E frees 1 and keeps 2.
    partly.AckDataBuf(1, kD);
    partly.GetNoAckDataBuf(true);
    partly.RestoryReSendFlag();
    partly.DelDstVYID(kE);
    partly.ReCheckDataBuf();
    EXPECT_EQ(Ids(partly), (std::vector<u8>{2}));
    EXPECT_TRUE(Push(partly, "c")) << "the first release ended the pass";
}

TEST(NoLostStoreTest, CondemningReleasesEveryWaitingWriterAtOnce) {
    CNoLostDataBug store;
    store.AddDstVYID(kD);
    NoLostData held = Push(store, "kept by its sender");
    Push(store, "2");
    Push(store, "3");
    std::vector<std::unique_ptr<Writer>> writers;
    for (int i = 0; i < 4; ++i) writers.emplace_back(new Writer(store, "w"));
    for (auto& writer : writers) EXPECT_TRUE(writer->Waiting());
    // SetDelFlag wakes all four writers with an empty result and empties the store. The flag stays
    // set, so every later push fails without waiting.
    store.SetDelFlag();
    for (auto& writer : writers) {
        ASSERT_TRUE(writer->Finished());
        EXPECT_FALSE(writer->result);
    }
    EXPECT_TRUE(store.GetDelFlag());
    EXPECT_EQ(store.GetDataBufCount(), 0u);
    EXPECT_FALSE(Push(store, "after", kLongWait)) << "fails at once";
    // substr(8) skips the delivery head to compare the payload alone.
    EXPECT_EQ(Stored(held).substr(8), "kept by its sender") << "a sender's copy outlives the store's";
}

TEST(NoLostReceiveTest, Verdicts) {
    struct Case {
        u16 last, id;
        NoLostVerdict verdict;
    };
    // last is the id last passed up, or 0 before any. The next id in the 1-to-255 cycle is taken.
    // In these cases, ids 2 to 4 ahead, even across the wrap, are kept; an id 5 ahead, equal or
    // behind counts as a repeat; and id 0 or anything above 255 is dropped.
    const Case cases[] = {
        {0, 17, NOLOST_TAKE},    {0, 0, NOLOST_DROP},      {5, 0, NOLOST_DROP},     {5, 256, NOLOST_DROP},
        {5, 6, NOLOST_TAKE},     {255, 1, NOLOST_TAKE},    {254, 255, NOLOST_TAKE}, {5, 7, NOLOST_KEEP},
        {5, 9, NOLOST_KEEP},     {254, 2, NOLOST_KEEP},    {255, 4, NOLOST_KEEP},   {5, 10, NOLOST_REPEAT},
        {5, 5, NOLOST_REPEAT},   {5, 4, NOLOST_REPEAT},    {1, 255, NOLOST_REPEAT}, {255, 5, NOLOST_REPEAT},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JudgeNoLostData(c.last, c.id), c.verdict) << "last " << c.last << ", id " << c.id;
}

std::string Frame(u32 id, const std::string& payload, u32 dst = 0) {
    _RTSHead head;
    head.type = VYTP_RTP;
    head.level = 0;
    head.forward = 1;
    head.route = 1;
    head.id = 900000;
    // Same layout as a frame on the wire: RTS head, delivery head packed by NoLostHead, then
    // payload, with forward 1 marking data towards destinations.
    head.length = static_cast<u16>(VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE + payload.size());
    char bytes[VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE];
    head.Pack(bytes);
    NoLostHead prefix;
    prefix.nDataID = id;
    prefix.nDstVYID = dst;
    prefix.Pack(bytes + VY_RTS_HEAD_SIZE);
    return std::string(bytes, sizeof(bytes)) + payload;
}

// "+x": x passed up and acknowledged; "=x": x acknowledged only.
std::string Outcomes(CNoLostReceiver& receiver, const std::string& frame) {
    std::string out;
    for (const CNoLostReceiver::Outcome& outcome :
         receiver.Receive(3, frame.data(), static_cast<u16>(frame.size()))) {
        // Each outcome's frame still carries the delivery head, whether it was delivered or only
        // acknowledged, so the substr skips both heads to reach the payload.
        std::string bytes(outcome.frame.begin(), outcome.frame.end());
        EXPECT_EQ(outcome.tag, 3);
        out += (outcome.deliver ? "+" : "=") + bytes.substr(VY_RTS_HEAD_SIZE + EP_NOLOST_HEAD_SIZE);
    }
    return out;
}

TEST(NoLostReceiveTest, EarlyFramesWaitForTheGapAndRepeatsAreOnlyAcknowledged) {
    CNoLostReceiver receiver;
    EXPECT_EQ(Outcomes(receiver, Frame(254, "a")), "+a") << "the first frame, whatever its id";
    // Ids 1 and 2 are two and three ahead of 254 while 255 is missing, so both are kept.
    EXPECT_EQ(Outcomes(receiver, Frame(1, "c")), "") << "kept";
    EXPECT_EQ(Outcomes(receiver, Frame(2, "d")), "");
    EXPECT_EQ(Outcomes(receiver, Frame(1, "c again")), "") << "kept once, not acknowledged";
    // 254 again is no longer ahead of the last id taken, so it is only acknowledged.
    EXPECT_EQ(Outcomes(receiver, Frame(254, "a")), "=a");
    EXPECT_EQ(receiver.Kept(), 2u);
    EXPECT_EQ(Outcomes(receiver, Frame(255, "b")), "+b+c+d") << "the gap closes across the wrap";
    EXPECT_EQ(receiver.Last(), 2);
    EXPECT_EQ(receiver.Kept(), 0u);
    EXPECT_EQ(Outcomes(receiver, Frame(1, "c")), "=c");
    // Id 3 follows 2; a named destination does not change the verdict.
    EXPECT_EQ(Outcomes(receiver, Frame(3, "e", kD)), "+e");
    // 100 is far more than four ahead of 3, so it counts as a repeat and is acknowledged without
    // delivery.
    EXPECT_EQ(Outcomes(receiver, Frame(100, "far")), "=far");
    EXPECT_EQ(Outcomes(receiver, Frame(0, "no id")), "");
    EXPECT_EQ(Outcomes(receiver, Frame(4, "").substr(0, VY_RTS_HEAD_SIZE + 7)), "") << "cut delivery head";
    // Neither the id-0 frame nor the cut one moved the last id from 3.
    EXPECT_EQ(receiver.Last(), 3);
}

}  // namespace
