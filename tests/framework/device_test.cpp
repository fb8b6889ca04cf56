/*
 * Drives the device-tree framework through the harness: trees of fake instances are built on the
 * command-queue thread, media, in-band and clean-up jobs are pushed, and the effects are read back
 * from the fake net's writes and the fakes' State. Each test starts the device layer afresh;
 * teardown stops it, checks that the forest is empty and that opens equal closes, then clears the
 * failing-peer set. Tests cover leaf sharing and reuse, root lifetime, failed opens, pending
 * conversion bytes, fan-out, WAN activation, in-band routing, clean-ups, stop, reader threads and
 * the flood limits.
 */
#include <gtest/gtest.h>

#include <thread>

#include "framework/device_harness.h"
#include "framework/watchdog.h"
#include "netfactory/VYNetCodes.h"

namespace {

using fake_net::Write;
using harness::Branch;
using harness::Info;
using harness::OnQueue;
using harness::RootOf;

// One Framework environment serves every test in this binary.
const ::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new harness::Framework);

// Splits the fake net's recorded writes by their lan flag.
std::vector<Write> LanWrites() {
    std::vector<Write> lan;
    for (const Write& w : fake_net::Writes())
        if (w.lan) lan.push_back(w);
    return lan;
}
std::vector<Write> WanWrites() {
    std::vector<Write> wan;
    for (const Write& w : fake_net::Writes())
        if (!w.lan) wan.push_back(w);
    return wan;
}

class Device : public ::testing::Test {
protected:
    void SetUp() override {
        fakes::Reset();
        fake_net::ClearWrites();
        device_initialize();
        ASSERT_EQ(device_start(), 0);
    }
    void TearDown() override {
        device_stop();
        EXPECT_EQ(forest_count(), 0);
        EXPECT_EQ(fakes::state().opens, fakes::state().closes);  // every instance closed
        std::lock_guard<std::mutex> lock(harness::g_fail_mutex);
        harness::g_failing.clear();
        harness::g_failed.clear();
    }
    DevClass* L = fakes::Local();
    DevClass* lan = get_lan_cdef();
    DevClass* wan = get_wan_cdef();
    Watchdog dog{240, "device test"};
};

// ---- trees ----

TEST_F(Device, SharedLeafIsDestroyedWithItsLastSession) {
    // Indexing the same leaf under B makes it belong to two sessions, so destroying A alone sends
    // nothing and closes nothing.
    MTreeNode* leaf = Branch("A", 7, {Info(lan, "net.1100", 1100), Info(L, "sink.S")});
    ASSERT_NE(leaf, nullptr);
    OnQueue([&] {
        std::lock_guard<std::mutex> lock(RootOf(leaf)->mutex);
        forest_index_leaf(7, 100, "B", leaf);
    });
    harness::Destroy("A", "bye");
    harness::Sync();
    EXPECT_TRUE(fake_net::Writes().empty());
    EXPECT_EQ(fakes::state().closes, 0);
    // Destroying B, the last session, sends one SessionDelete naming B and the reason to peer 7
    // under code 100 and closes the sink instance.
    harness::Destroy("B", "bye");
    harness::Sync();
    ASSERT_EQ(LanWrites().size(), 1u);
    EXPECT_EQ(LanWrites()[0].destination, 7);
    EXPECT_EQ(LanWrites()[0].info.nVYID, 100u);
    EXPECT_EQ(LanWrites()[0].bytes, "sidN=B;MainCmd=SessionDelete;coz=bye;");
    EXPECT_EQ(fakes::state().closes, 1);
}

TEST_F(Device, RemovingAMiddleChildMovesTheLastIntoItsSlot) {
    // Three chains with the same first node share one root.
    MTreeNode* a = Branch("A", 7, {Info(lan, "net.1100", 1100), Info(L, "sink.A")});
    MTreeNode* b = Branch("B", 7, {Info(lan, "net.1100", 1100), Info(L, "sink.B")});
    MTreeNode* c = Branch("C", 7, {Info(lan, "net.1100", 1100), Info(L, "sink.C")});
    ASSERT_TRUE(a && b && c);
    MTreeNode* root = &RootOf(a)->node;
    ASSERT_EQ(root, &RootOf(c)->node);
    // A null reason leaves coz= empty in the SessionDelete.
    harness::Destroy("B", nullptr);
    harness::Sync();
    // Removing the middle child B leaves A in slot 0 and moves C, the last, into slot 1.
    OnQueue([&] {
        ASSERT_EQ(root->nchildren, 2u);
        EXPECT_EQ(root->children[0], a);
        EXPECT_EQ(root->children[1], c);
    });
    EXPECT_EQ(LanWrites().back().bytes, "sidN=B;MainCmd=SessionDelete;coz=;");
}

TEST_F(Device, ReuseStopsAtTheEdgeButTakesANetworkNode) {
    // Four local nodes give four opens; the identical chain under B reuses the first three and
    // opens only a new sink, five in all.
    MTreeNode* first = Branch("A", 0, {Info(L, "src.S"), Info(L, "mid.M"), Info(L, "mid.N"), Info(L, "sink.S")});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(fakes::state().opens, 4);
    MTreeNode* second = Branch("B", 0, {Info(L, "src.S"), Info(L, "mid.M"), Info(L, "mid.N"), Info(L, "sink.S")});
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent, second->parent);  // n-1 nodes reused
    EXPECT_EQ(fakes::state().opens, 5);

    // A LAN pipe node gets an xfd of at least LAN_PIPE_FIRST, and the same chain under D returns
    // that very leaf, so a network node at the end is reused.
    MTreeNode* pipe = Branch("C", 0, {Info(L, "src.P"), Info(lan, "net.0")});
    ASSERT_NE(pipe, nullptr);
    EXPECT_GE(pipe->xfd, LAN_PIPE_FIRST);
    EXPECT_EQ(Branch("D", 0, {Info(L, "src.P"), Info(lan, "net.0")}), pipe);
}

TEST_F(Device, DyingRootIsNeverSharedAndGoesAfterItsLastReference) {
    MTreeNode* leaf = Branch("A", 7, {Info(lan, "net.1200", 1200), Info(L, "sink.S")});
    ASSERT_NE(leaf, nullptr);
    MTreeRoot* held = nullptr;
    // Holding the root by sid keeps it counted after its branch is destroyed.
    OnQueue([&] { held = forest_ref_tree_by_sid("A"); });
    ASSERT_NE(held, nullptr);
    harness::Destroy("A", "x");
    harness::Sync();
    OnQueue([&] {
        // The dying root is no longer offered for sharing.
        EXPECT_EQ(forest_ref_tree_sharable(lan, 7, "net.1200", 1200), nullptr);
        EXPECT_EQ(forest_ref_tree(lan, 99, 1), nullptr);  // a walk
    });
    EXPECT_EQ(forest_count(), 1);  // still referenced
    OnQueue([&] {
        // Dropping the held reference and walking again frees the root, bringing the count to 0.
        __unref_tree(held);
        forest_ref_tree(lan, 99, 1);
    });
    EXPECT_EQ(forest_count(), 0);
}

TEST_F(Device, OnlyABranchBelowTheRootHoldsAReference) {
    MTreeNode* a = Branch("A", 0, {Info(L, "src.S"), Info(L, "mid.M"), Info(L, "sink.A")});
    ASSERT_NE(a, nullptr);
    MTreeRoot* root = RootOf(a);
    // A and B share src.S then mid.M, so the root has one child and use_count is 1; C hangs sink.C
    // directly under src.S, giving 2.
    EXPECT_EQ(root->use_count.load(), 1);
    ASSERT_NE(Branch("B", 0, {Info(L, "src.S"), Info(L, "mid.M"), Info(L, "sink.B")}), nullptr);
    EXPECT_EQ(root->use_count.load(), 1);
    ASSERT_NE(Branch("C", 0, {Info(L, "src.S"), Info(L, "sink.C")}), nullptr);
    EXPECT_EQ(root->use_count.load(), 2);
}

TEST_F(Device, OpenGivingZeroFailsTheBranchAndClosesWhatWasOpened) {
    // bad.B opens as 0 after src.S and mid.M opened, so the branch fails, both are closed again
    // and no tree remains.
    EXPECT_EQ(Branch("A", 0, {Info(L, "src.S"), Info(L, "mid.M"), Info(L, "bad.B")}), nullptr);
    EXPECT_EQ(fakes::state().opens, 2);
    EXPECT_EQ(fakes::state().closes, 2);
    EXPECT_EQ(forest_count(), 0);
    // The same below an existing root keeps the root and its branch.
    MTreeNode* a = Branch("A", 0, {Info(L, "src.S"), Info(L, "sink.A")});
    EXPECT_EQ(Branch("B", 0, {Info(L, "src.S"), Info(L, "mid.M"), Info(L, "bad.B")}), nullptr);
    // The failed attempt's mid.M is gone again, leaving sink.A as the root's only child.
    OnQueue([&] { EXPECT_EQ(RootOf(a)->node.nchildren, 1u); });
}

TEST_F(Device, PendingBytesGoFirstIntoTheNextConversion) {
    MTreeNode* leaf = Branch("A", 0, {Info(L, "src.S"), Info(fakes::Conv(), "conv.C"), Info(L, "sink.S")});
    ASSERT_NE(leaf, nullptr);
    int xfd = RootOf(leaf)->node.xfd;
    // Conv writes 0123456 and keeps 789 pending; the second conversion receives those 3 bytes
    // before abcde, so the sink ends with all 15 bytes in order.
    harness::Inflate(0, L, xfd, "0123456789");  // 3 kept back
    harness::Inflate(0, L, xfd, "abcde");
    harness::Sync();
    ASSERT_EQ(fakes::state().converted.size(), 2u);
    EXPECT_EQ(fakes::state().converted[1], "789abcde");
    EXPECT_EQ(fakes::WrittenTo("sink.S"), "0123456789abcde");
}

TEST_F(Device, WanPipeRootsOfOneNameKeepTheirOwnMedia) {
    // Both WAN pipe roots are named net.pipe but have fds 5 and 6; they stay separate roots and
    // each fd's media reaches only its own sink.
    MTreeNode* five = Branch("A", 0, {Info(wan, "net.pipe", 5), Info(L, "sink.Five")}, 0);
    MTreeNode* six = Branch("B", 0, {Info(wan, "net.pipe", 6), Info(L, "sink.Six")}, 0);
    ASSERT_TRUE(five && six);
    EXPECT_NE(RootOf(five), RootOf(six));
    harness::Inflate(0, wan, 5, "to five");
    harness::Inflate(0, wan, 6, "to six");
    harness::Sync();
    EXPECT_EQ(fakes::WrittenTo("sink.Five"), "to five");
    EXPECT_EQ(fakes::WrittenTo("sink.Six"), "to six");
}

// ---- command queue ----

TEST_F(Device, MediaFanOut) {
    // A local source feeding a LAN pipe node, with active per-peer children for 66 and 8.
    MTreeNode* pipe = harness::Pipe("P", {Info(L, "src.S"), Info(lan, "net.0")});
    ASSERT_NE(pipe, nullptr);
    int xfd = RootOf(pipe)->node.xfd;
    harness::PeerNode(pipe, 66, "s66", true);
    harness::PeerNode(pipe, 8, "s8", true);

    harness::Inflate(0, L, xfd, "");  // length 0: nothing
    // Flags 0x0201 appear as boat type 2 and level 1; each peer gets the block with the pipe
    // node's xfd as nVYID, in child order 66 then 8.
    harness::Inflate(0, L, xfd, "block", 0x0201);
    harness::Sync();
    std::vector<Write> lan = LanWrites();
    ASSERT_EQ(lan.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(lan[i].destination, i == 0 ? 66 : 8);
        EXPECT_EQ(lan[i].info.nVYID, static_cast<u32>(pipe->xfd));
        EXPECT_EQ(lan[i].info.nPacketType, VYTP_RTP);
        EXPECT_EQ(lan[i].info.nBoatType, 2);
        EXPECT_EQ(lan[i].info.nLevel, 1);
        EXPECT_EQ(lan[i].bytes, "block");
    }

    // A failing first peer: the second still gets the block, the first loses its session.
    {
        std::lock_guard<std::mutex> lock(harness::g_fail_mutex);
        harness::g_failing.insert(66);
    }
    fake_net::ClearWrites();
    harness::Inflate(0, L, xfd, "again");
    harness::Sync();
    harness::Sync();  // the clean-up job queued by the failed write
    ASSERT_EQ(LanWrites().size(), 1u);
    EXPECT_EQ(LanWrites()[0].destination, 8);
    {
        std::lock_guard<std::mutex> lock(harness::g_fail_mutex);
        // The failing peer was sent two things: the block, then its SessionDelete with
        // coz=Lan_Write_error.
        ASSERT_EQ(harness::g_failed.size(), 2u);
        EXPECT_EQ(harness::g_failed[1], "sidN=s66;MainCmd=SessionDelete;coz=Lan_Write_error;");
    }
    // Only peer 8's child is left under the pipe node.
    OnQueue([&] {
        ASSERT_EQ(pipe->nchildren, 1u);
        EXPECT_EQ(pipe->children[0]->xfd, 8);
    });
}

// Activating the WAN pipe node itself sends nothing; once its child is active the next block
// leaves with nVYID 9, the pipe's fd.
TEST_F(Device, WanPipeNodeSendsOnlyWithAnActiveChild) {
    MTreeNode* pipe = harness::Pipe("P", {Info(L, "src.S"), Info(wan, "net.9", 9)});
    ASSERT_NE(pipe, nullptr);
    int xfd = RootOf(pipe)->node.xfd;
    MTreeNode* peer = harness::PeerNode(pipe, 0, "W", false);
    ASSERT_NE(peer, nullptr);
    OnQueue([&] {
        std::lock_guard<std::mutex> lock(RootOf(pipe)->mutex);
        active_branch(RootOf(pipe), pipe, 1);  // the pipe node, not its child
    });
    harness::Inflate(0, L, xfd, "quiet");
    harness::Sync();
    EXPECT_TRUE(WanWrites().empty());
    OnQueue([&] {
        std::lock_guard<std::mutex> lock(RootOf(pipe)->mutex);
        active_branch(RootOf(pipe), peer, 1);
    });
    harness::Inflate(0, L, xfd, "loud");
    harness::Sync();
    ASSERT_EQ(WanWrites().size(), 1u);
    EXPECT_EQ(WanWrites()[0].info.nVYID, 9u);
    EXPECT_EQ(WanWrites()[0].info.nPacketType, VYTP_RTP);
    EXPECT_EQ(WanWrites()[0].bytes, "loud");
}

TEST_F(Device, InbandTexts) {
    MTreeNode* pipe = harness::Pipe("P", {Info(L, "src.S"), Info(wan, "net.9", 9)});
    ASSERT_NE(pipe, nullptr);
    int xfd = RootOf(pipe)->node.xfd;
    harness::PeerNode(pipe, 0, "W", true);
    fakes::state().events.clear();  // the activation text
    // In-band text ends with a NUL; alarm reaches only the local class, motion also goes out on
    // the WAN pipe as packet type 5, and text without a NUL is dropped.
    struct Case {
        std::string text;
        bool to_pipe;
        bool seen;
    } cases[] = {
        {std::string("a=1;event=alarm;\0", 17), false, true},
        {std::string("a=1;event=motion;\0", 18), true, true},
        {"no terminator", false, false},
    };
    for (const Case& c : cases) {
        fake_net::ClearWrites();
        fakes::state().events.clear();
        harness::Inband(0, L, xfd, c.text);
        harness::Sync();
        EXPECT_EQ(WanWrites().size(), c.to_pipe ? 1u : 0u) << c.text;
        if (c.to_pipe) EXPECT_EQ(WanWrites()[0].info.nPacketType, 5);
        ASSERT_EQ(fakes::state().events.size(), c.seen ? 1u : 0u) << c.text;
        // The recorded event equals the text up to its NUL.
        if (c.seen) EXPECT_EQ(fakes::state().events[0], c.text.c_str());
    }
}

TEST_F(Device, CleanupByPeerAndByClass) {
    MTreeNode* pipe = harness::Pipe("P", {Info(L, "src.S"), Info(lan, "net.0")});
    ASSERT_NE(pipe, nullptr);
    harness::PeerNode(pipe, 7, "s7", true);
    // A clean-up for uid 0 matches nothing; uid 7 ends session s7 and uses the clean-up's name as
    // coz.
    cmdq_push("Tree_cleanup_byuid", Tree_cleanup_byuid, const_cast<char*>("Present_0"), nullptr, 0);
    harness::Sync();
    EXPECT_TRUE(fake_net::Writes().empty());
    cmdq_push("Tree_cleanup_byuid", Tree_cleanup_byuid, const_cast<char*>("Present_0"), nullptr, 7);
    harness::Sync();
    ASSERT_EQ(LanWrites().size(), 1u);
    EXPECT_EQ(LanWrites()[0].bytes, "sidN=s7;MainCmd=SessionDelete;coz=Present_0;");

    fake_net::ClearWrites();
    for (const char* sid : {"A", "B", "C"})
        ASSERT_NE(Branch(sid, 0, {Info(wan, "net.3", 3), Info(L, (std::string("sink.") + sid).c_str())}, 0), nullptr);
    cmdq_push("Tree_cleanup_drv", Tree_cleanup_drv, wan, nullptr, 0);
    harness::Sync();
    std::vector<Write> wan_writes = WanWrites();
    ASSERT_EQ(wan_writes.size(), 3u);
    for (const Write& w : wan_writes) EXPECT_NE(w.bytes.find("coz=Cleanup_Drv/Wan;"), std::string::npos);
    OnQueue([&] { forest_ref_tree(wan, 0, -5); });  // a walk collects the roots
    EXPECT_EQ(forest_count(), 0);
}

TEST_F(Device, StopRefusesPushesAndEmptiesTheForest) {
    ASSERT_NE(Branch("A", 7, {Info(lan, "net.1300", 1300), Info(L, "sink.S")}), nullptr);
    // device_stop ends the open session with coz=Sys_Exit, and afterwards cmdq_push refuses jobs
    // by returning null.
    device_stop();
    EXPECT_EQ(forest_count(), 0);
    cmdq_fn job = [](void*, char*, u32) {};
    EXPECT_EQ(cmdq_push("late", job, nullptr, "x", 1), nullptr);
    ASSERT_EQ(LanWrites().size(), 1u);
    EXPECT_EQ(LanWrites()[0].bytes, "sidN=A;MainCmd=SessionDelete;coz=Sys_Exit;");
}

// ---- readers ----

TEST_F(Device, ReaderStreamsAndAFailedReadIsCleanedUpByTheNextWalk) {
    // src.Thread asks for a reader, which passes the scripted blocks to the sink in order; Read's
    // flags 0x0102 arrive as 0x40102, the first block's length 4 in the third byte.
    MTreeNode* leaf = Branch("R", 0, {Info(L, "src.Thread"), Info(L, "sink.R")});
    ASSERT_NE(leaf, nullptr);
    MTreeRoot* root = RootOf(leaf);
    int xfd = root->node.xfd;
    for (const char* block : {"one,", "two,", "three"}) fakes::Script(xfd, block);
    ASSERT_TRUE(fakes::Wait([](fakes::State& s) { return fakes::WrittenToLocked(s, "sink.R") == "one,two,three"; }));
    EXPECT_EQ(fakes::state().writes[0].flags, 0x40102u);

    // A failed read ends the reader; the test polls use_thread for up to 60 seconds, then a walk
    // removes the tree and sends SessionDelete with coz=Thread_Terminated.
    fakes::Script(xfd, "!");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (root->use_thread.load() != USE_THREAD_ENDED && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(root->use_thread.load(), USE_THREAD_ENDED);
    OnQueue([&] { forest_ref_tree(L, 0, -5); });
    EXPECT_EQ(forest_count(), 0);
    ASSERT_EQ(LanWrites().size(), 1u);
    EXPECT_EQ(LanWrites()[0].bytes, "sidN=R;MainCmd=SessionDelete;coz=Thread_Terminated;");
}

// ---- flood ----

TEST_F(Device, FloodIsRefusedWhileControlJobsStillRun) {
    MTreeNode* leaf = Branch("G", 7, {Info(lan, "net.1400", 1400), Info(fakes::Gate(), "gate.G")});
    ASSERT_NE(leaf, nullptr);
    // With the gate shut, the first job's write blocks on the queue thread, so every later job
    // piles up behind it.
    fakes::SetGate(false);
    harness::Inflate(7, lan, 1400, "held");
    ASSERT_TRUE(fakes::Wait([](fakes::State& s) { return s.gate_entered; }));

    // Pushes identical 1000-byte media jobs until cmdq_push refuses one.
    std::thread producer([&] {
        std::string payload(1000, 'm');
        std::vector<char> job(sizeof(PipeDataJob) + payload.size());
        pipe_data_job(job.data(), static_cast<u32>(job.size()), 7, lan, 1400, 0, payload.data(), 1000);
        while (cmdq_push("Tree_inflate", Tree_inflate, nullptr, job.data(), static_cast<u32>(job.size()))) {
        }
    });
    producer.join();
    cmdq_stats stats = cmdq_get_stats();
    // The queue stopped at 2048 media jobs, within 32 MiB of media, and refused at least one push.
    EXPECT_EQ(stats.media_jobs, 2048u);
    EXPECT_LE(stats.media_bytes, 32ull << 20);
    EXPECT_GE(stats.refused, 1u);
    harness::Destroy("G", "flood");  // a control job is still taken
    EXPECT_EQ(cmdq_get_stats().control_jobs, 1u);
    // Opening the gate lets the held write finish; Sync then waits behind the flood and the
    // destroy, whose SessionDelete carries coz=flood.
    fakes::SetGate(true);
    harness::Sync();
    ASSERT_EQ(LanWrites().size(), 1u);
    EXPECT_EQ(LanWrites()[0].bytes, "sidN=G;MainCmd=SessionDelete;coz=flood;");
}

}  // namespace
