// Pipes through the in-memory overlay of pipe_fixture.h: set-up, the
// acceptance rules, aggregates, run and stop, the relay, failures.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "NodeManger/pipe_fixture.h"

namespace {

TEST_F(PipeRouteTest, SetUpTravelsHopByHopAndOnlyTheSourceReports) {
    for (PipeNode& node : nodes) node.hub.Clear();
    BuildRoute();
    // A send is recorded once delivered, so S may report before the hops' sends show.
    ASSERT_TRUE(WaitUntil([&] { return !SentTo(D, R.id).empty() && !SentTo(R, S.id).empty(); }));
    EXPECT_EQ(Reports(S, 20)[0], "d" + B("VYID", S.id) + B("PIPEID", kPipe) + B("DSTVYID", D.id) +
                                     B("ROUNTID", kRoute) + B("MainCmd", 20) + "e");
    for (PipeNode* node : {&D, &R, &S}) {
        EXPECT_TRUE(Reports(*node, 21).empty());
        if (node != &S) EXPECT_TRUE(Reports(*node, 20).empty());
    }

    // D passed the order on to R with the next position and R as executor,
    // every other key as it was.
    std::vector<WanCall> toR = SentTo(D, R.id);
    ASSERT_EQ(toR.size(), 1u);
    auto order = [&](u32 mainId, int pos) {
        return "d" + B("MAINID", mainId) + B("MainCmd", 5) + B("VYSIZE", 3) + B("VYID1", D.id) + B("VYID2", R.id) +
               B("VYID3", S.id) + B("Pos", pos) + B("PIPEID", kPipe) + B("DSTVYID", D.id) + B("VYID", S.id) +
               B("ROUNTID", kRoute) + "e";
    };
    EXPECT_EQ(toR[0].text, OverlayPacket(VYTP_OCMD, kPipe, U16(101) + order(R.id, 2)));
    EXPECT_EQ(toR[0].channel, 0);
    std::vector<WanCall> toS = SentTo(R, S.id);
    ASSERT_EQ(toS.size(), 1u);
    EXPECT_EQ(toS[0].text, OverlayPacket(VYTP_OCMD, kPipe, U16(101) + order(S.id, 3)));
    EXPECT_TRUE(SentTo(S, R.id).empty()) << "the source takes the order no further";

    // Each hop lets the pipe through in both directions.
    const std::string pipe = std::to_string(kPipe);
    EXPECT_EQ(PipeOptions(D, VYNetOption::DoAddPipe), (std::vector<std::string>{pipe + ">" + std::to_string(R.id)}));
    EXPECT_EQ(PipeOptions(R, VYNetOption::DoAddPipe),
              (std::vector<std::string>{pipe + ">" + std::to_string(D.id), pipe + ">" + std::to_string(S.id)}));
    EXPECT_EQ(PipeOptions(S, VYNetOption::DoAddPipe), (std::vector<std::string>{pipe + ">" + std::to_string(R.id)}));
}

TEST_F(PipeRouteTest, FramesReachTheDestinationByTheAcceptanceRules) {
    BuildRoute();
    EXPECT_EQ(Write(D, 1, VYTP_RTP, 0, "not the source"), 0) << "no run route at the destination";
    EXPECT_EQ(Write(D, 0, VYTP_RTP, 0, "reliable"), -1) << "not the source: no reliable buffer";

    // After the route starts, the source's predicted frames wait for one
    // that may lead; they take no sequence number.
    EXPECT_EQ(Write(S, 3, VYTP_RTP, 0, "a"), 0);
    EXPECT_EQ(Write(S, 1, VYTP_INBAND, 0, "b"), 0);
    EXPECT_EQ(Write(S, 3, VYTP_RTP, 0, "c"), 0);
    EXPECT_EQ(Write(S, 2, VYTP_RTP, 0, "d"), 0);
    EXPECT_EQ(Write(S, 3, VYTP_RTP, 0, "e"), 0);
    ASSERT_TRUE(WaitReceived(D, 3));

    // One frame lost between R and D: a gap.
    std::atomic<int> lost{0};
    R.hub.SetLoss([&](u16, const std::string& frame) { return Unpacked(frame).payload == "f" && ++lost; });
    for (std::string payload : {"f", "g"}) Write(S, 3, VYTP_RTP, 0, payload);
    Write(S, 1, VYTP_RTP, 0, "h");  // passes, still waiting
    Write(S, 3, VYTP_RTP, 0, "i");  // waits
    Write(S, 2, VYTP_RTP, 0, "j");  // key frame: the wait ends
    Write(S, 3, VYTP_RTP, 0, "k");
    ASSERT_TRUE(WaitReceived(D, 6));
    EXPECT_EQ(lost.load(), 1);
    EXPECT_EQ(ReceivedPayloads(D), (std::vector<std::string>{"b", "d", "e", "h", "j", "k"}));

    const u16 seqs[] = {1, 2, 3, 6, 8, 9};
    std::vector<Written> frames = Received(D);
    for (size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].head.seq, seqs[i]) << frames[i].payload;
        EXPECT_EQ(frames[i].head.id, kPipe);
        EXPECT_EQ(frames[i].head.route, kRoute);
        EXPECT_EQ(frames[i].head.forward, 1);
    }
    EXPECT_EQ(frames[0].head.type, VYTP_INBAND);
    EXPECT_TRUE(Received(R).empty()) << "the relay passes nothing up";
}

TEST_F(PipeRouteTest, ChannelOneGoesAsAggregatesAndSurvivesALostOne) {
    BuildRoute();
    Write(S, 2, VYTP_RTP, 0, "key");  // leads on the new route
    std::atomic<int> aggregates{0};
    R.hub.SetLoss([&](u16 channel, const std::string&) { return channel == 1 && ++aggregates == 4; });
    const std::string p[] = {"p1", "p-2", "3", "p4444", "p5"};
    for (const std::string& payload : p) EXPECT_EQ(Write(S, 3, VYTP_RTP, 1, payload), 0);
    // Seen once on two starved cores, not since: say what D had.
    ASSERT_TRUE(WaitReceived(D, 6)) << ::testing::PrintToString(ReceivedPayloads(D)) << " after "
                                    << aggregates.load() << " aggregates from R";
    EXPECT_EQ(ReceivedPayloads(D), (std::vector<std::string>{"key", "p1", "p-2", "3", "p4444", "p5"}))
        << "each once and in order; p4 came in [p3 p4 p5]";

    // What left the source: [p1], [p1 p2], [p1 p2 p3], [p2 p3 p4], [p3 p4 p5],
    // each behind its newest frame's head.
    std::vector<std::string> records;
    for (int i = 0; i < 5; ++i) records.push_back(PipeFrame(3, static_cast<u16>(i + 2), true, p[i]));
    std::vector<WanCall> sent;
    for (const WanCall& call : SentTo(S, R.id))
        if (call.channel == 1) sent.push_back(call);
    ASSERT_EQ(sent.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        std::string aggregate;
        for (int j = std::max(0, i - 2); j <= i; ++j) aggregate += records[j];
        Written outer = Unpacked(sent[i].text);
        EXPECT_EQ(outer.payload, aggregate) << "aggregate " << i + 1;
        EXPECT_EQ(outer.head.seq, i + 2) << "the newest frame's head";
        EXPECT_EQ(outer.head.length, VY_RTS_HEAD_SIZE + aggregate.size());
    }
    R.Sync(1);  // R records a relayed send once D has it: D may pass it up first
    EXPECT_EQ(SentTo(R, D.id).back().text, sent.back().text) << "a relay without run route passes it unchanged";
}

TEST_F(PipeRouteTest, RunStopAndRunRouteCommands) {
    BuildRoute();
    Order(D, {{"MainCmd", "7"}, {"PIPEID", "4242"}});  // a pipe never seen here
    const std::vector<std::pair<std::string, std::string>> stop{
        {"MainCmd", "8"}, {"PIPEID", std::to_string(kPipe)}, {"VYID", std::to_string(D.id)},
        {"DSTVYID", std::to_string(D.id)}, {"NEXTID", "0"}, {"ROUNTID", std::to_string(kRoute)}};
    auto wrongNode = stop;
    wrongNode[2].second = std::to_string(R.id);
    Order(D, wrongNode);
    Write(S, 2, VYTP_RTP, 0, "before");
    ASSERT_TRUE(WaitReceived(D, 1));
    Order(D, stop);
    D.Sync(1);
    std::vector<WanEvent> statuses = D.recorder.Statuses();
    ASSERT_EQ(statuses.size(), 3u) << "link up, then 13, then 14";
    EXPECT_EQ(statuses[1].id, 4242u);
    EXPECT_EQ(statuses[1].status, VYNETS_PIPERUN);
    EXPECT_EQ(statuses[2].id, kPipe);
    EXPECT_EQ(statuses[2].status, VYNETS_PIPESTOP);
    EXPECT_EQ(PipeOptions(D, VYNetOption::DoRemPipe), (std::vector<std::string>{std::to_string(kPipe) + ">" +
                                                                                std::to_string(R.id)}));

    // Stopped at D: R still relays, D takes nothing more.
    Write(S, 2, VYTP_RTP, 0, "after");
    ASSERT_TRUE(WaitUntil([&] { return SentTo(R, D.id).size() >= 2; }));
    D.Sync(1);
    EXPECT_EQ(ReceivedPayloads(D), (std::vector<std::string>{"before"}));

    // Command 33: a new route restarts the source's predicted frames; the
    // same route changes nothing; route 0 stops the source's writes.
    auto runRoute = [&](int route) {
        Order(S, {{"MainCmd", "33"}, {"ROUNTID", std::to_string(route)}, {"PIPEID", std::to_string(kPipe)}});
        S.Sync(1);
    };
    size_t before = SentTo(S, R.id).size();
    runRoute(kRoute);
    EXPECT_EQ(Write(S, 3, VYTP_RTP, 0, "same route"), 0);
    EXPECT_EQ(SentTo(S, R.id).size(), before + 1) << "the running route: no restart";
    runRoute(2);
    EXPECT_EQ(Write(S, 2, VYTP_RTP, 0, "route 2"), 0);
    EXPECT_EQ(SentTo(S, R.id).size(), before + 1) << "no downstream node on route 2";
    runRoute(kRoute);
    EXPECT_EQ(Write(S, 3, VYTP_RTP, 0, "restart"), 0);
    EXPECT_EQ(SentTo(S, R.id).size(), before + 1) << "predicted frames wait after a switch";
    EXPECT_EQ(Write(S, 1, VYTP_RTP, 0, "leads"), 0);
    ASSERT_EQ(SentTo(S, R.id).size(), before + 2);
    EXPECT_EQ(Unpacked(SentTo(S, R.id).back().text).payload, "leads");
    runRoute(0);
    EXPECT_EQ(Write(S, 2, VYTP_RTP, 0, "no route"), 0);
    EXPECT_EQ(SentTo(S, R.id).size(), before + 2);
}

TEST_F(PipeRouteTest, TheRelayFeedsTwoDestinationsAndDropsThemOneByOne) {
    BuildRoute();
    Link(R, E);
    Order(E, SetUpRoute({E.id, R.id, S.id}));
    ASSERT_TRUE(WaitUntil([&] { return Reports(S, 20).size() == 2; }));
    EXPECT_EQ(Write(S, 2, VYTP_RTP, 0, "both"), 0);
    ASSERT_TRUE(WaitReceived(D, 1));
    ASSERT_TRUE(WaitReceived(E, 1));

    // Level-0 frames at the relay: one meant for E goes only towards E, one
    // for all to both; one too short to name its destination nowhere;
    // acknowledgements (forward clear) go up to S.
    auto level0 = [&](u32 dst, const std::string& tail, bool forward) {
        std::string payload("\x01\0\0\0", 4);  // data id 1, then the destination
        for (int shift = 0; shift < 32; shift += 8) payload += static_cast<char>((dst >> shift) & 0xFF);
        return PipeFrame(0, 0, forward, payload + tail);
    };
    // A relayed frame's send is recorded once delivered: E may take "both"
    // before R's record of it shows, unless R is done with it.
    R.Sync(1);
    size_t toD = SentTo(R, D.id).size(), toE = SentTo(R, E.id).size(), toS = SentTo(R, S.id).size();
    R.hub.Deliver(sr.in, 0, level0(E.id, "for E", true));
    R.hub.Deliver(sr.in, 0, level0(0, "for all", true));
    R.hub.Deliver(sr.in, 0, level0(0, "", true).substr(0, VY_RTS_HEAD_SIZE + 7));
    R.hub.Deliver(rd.out, 0, level0(D.id, "", false));
    R.Sync(1);
    EXPECT_EQ(SentTo(R, D.id).size(), toD + 1);
    EXPECT_EQ(SentTo(R, E.id).size(), toE + 2);
    // E takes the frame meant for it and acknowledges the one for all as a
    // repeat, both under its own id; D takes the one for all. Their
    // acknowledgements and the played one pass R unchanged.
    ASSERT_TRUE(WaitUntil([&] { return SentTo(R, S.id).size() == toS + 4; }));
    std::multiset<std::string> up;
    for (size_t i = toS; i < toS + 4; ++i) up.insert(SentTo(R, S.id)[i].text);
    EXPECT_EQ(up, (std::multiset<std::string>{level0(D.id, "", false), level0(D.id, "", false),
                                              level0(E.id, "", false), level0(E.id, "", false)}));
    EXPECT_EQ(ReceivedPayloads(D), (std::vector<std::string>{"both", "for all"}));
    EXPECT_EQ(ReceivedPayloads(E), (std::vector<std::string>{"both", "for E"}));

    // Command 6 at the relay: D goes, E stays fed.
    auto remove = [&](u32 dst) {
        Order(R, {{"MainCmd", "6"}, {"PIPEID", std::to_string(kPipe)}, {"VYID", std::to_string(R.id)},
                  {"DSTVYID", std::to_string(dst)}, {"NEXTID", std::to_string(dst)},
                  {"ROUNTID", std::to_string(kRoute)}});
        R.Sync(1);
    };
    const std::string pipe = std::to_string(kPipe) + ">";
    remove(D.id);
    EXPECT_EQ(PipeOptions(R, VYNetOption::DoRemPipe), (std::vector<std::string>{pipe + std::to_string(D.id)}));
    toD = SentTo(R, D.id).size();
    EXPECT_EQ(Write(S, 3, VYTP_RTP, 0, "E only"), 0);
    ASSERT_TRUE(WaitReceived(E, 3));
    EXPECT_EQ(SentTo(R, D.id).size(), toD);
    EXPECT_EQ(ReceivedPayloads(E).back(), "E only");

    // The last downstream node: the route entry goes, and S's link lets the pipe go.
    remove(E.id);
    EXPECT_EQ(PipeOptions(R, VYNetOption::DoRemPipe),
              (std::vector<std::string>{pipe + std::to_string(D.id), pipe + std::to_string(E.id),
                                        pipe + std::to_string(S.id)}));
}

TEST_F(PipeRouteTest, AFailedHopReportsOnceAndStopsTheSetUp) {
    const u32 stranger = 70099;  // linked to nobody
    struct Case {
        const char* name;
        std::vector<u32> path;
        std::pair<std::string, std::string> change;  // one key of the order, changed
        PipeNode* reporter;
    };
    const Case cases[] = {
        {"no nodes", {D.id, R.id, S.id}, {"VYSIZE", "0"}, &D},
        {"pipe 0", {D.id, R.id, S.id}, {"PIPEID", "0"}, &D},
        {"destination not linked upstream", {D.id, stranger, S.id}, {}, &D},
        {"relay not linked upstream", {D.id, R.id, stranger}, {}, &R},
    };
    for (const Case& c : cases) {
        for (PipeNode& node : nodes) node.hub.Clear();
        auto keys = SetUpRoute(c.path);
        for (auto& key : keys)
            if (key.first == c.change.first) key.second = c.change.second;
        Order(D, keys);
        ASSERT_TRUE(WaitUntil([&] { return Reports(*c.reporter, 21).size() == 1; })) << c.name;
        for (PipeNode& node : nodes) node.Sync(1);
        for (PipeNode* node : {&D, &R, &S}) {
            EXPECT_EQ(Reports(*node, 21).size(), node == c.reporter ? 1u : 0u) << c.name;
            EXPECT_TRUE(Reports(*node, 20).empty()) << c.name;
        }
    }
    EXPECT_EQ(Reports(R, 21)[0], "d" + B("VYID", stranger) + B("PIPEID", kPipe) + B("DSTVYID", D.id) +
                                     B("ROUNTID", kRoute) + B("MainCmd", 21) + "e");

    // A position past the path, passed on by D (the router's own order
    // names position 1).
    R.hub.Clear();
    std::string beyond = Bencode({{"MAINID", std::to_string(R.id)}, {"MainCmd", "5"}, {"VYSIZE", "2"},
                                  {"VYID1", std::to_string(S.id)}, {"VYID2", std::to_string(D.id)}, {"Pos", "3"},
                                  {"PIPEID", std::to_string(kPipe)}, {"DSTVYID", std::to_string(S.id)},
                                  {"VYID", std::to_string(D.id)}, {"ROUNTID", std::to_string(kRoute)}});
    ASSERT_TRUE(R.hub.Deliver(rd.out, 0, OverlayPacket(VYTP_OCMD, kPipe, U16(101) + beyond)));
    R.Sync(1);
    EXPECT_EQ(Reports(R, 21).size(), 1u);
    EXPECT_TRUE(R.Options(VYNetOption::DoAddPipe).empty());
}

// Route switches and writes on channels 0 and 1, one step at a time (no
// thread races another): no switch leaves a writer silent. After a switch a
// channel's predicted (level-3) frames wait until a leading frame of either
// channel went out on the new route, and then go. On route 2 (no downstream
// node here) frames take sequence numbers and go nowhere: the destination
// sees a gap, takes ordinary frames and waits for a key frame before it takes
// predicted ones again. Route 0 stops the writes without numbering them.
TEST_F(PipeRouteTest, NoRouteSwitchLeavesAWriterSilent) {
    BuildRoute();
    struct Step {
        int route;  // >= 0: command 33 with this route before the write
        u16 channel, level;
        bool sent;   // the source sent it (channel 1: as an aggregate's newest frame)
        bool taken;  // the destination passed it up
    };
    const int none = -1;
    const Step steps[] = {
        // The route as set up: the first ordinary frame leads.
        {none, 0, 1, true, true}, {none, 0, 3, true, true}, {none, 1, 3, true, true},
        {2, 0, 1, false, false}, {none, 1, 3, false, false}, {none, 0, 3, false, false},
        {kRoute, 0, 3, false, false}, {none, 1, 3, false, false},
        {none, 1, 1, true, true},   // leads for both channels; taken after the gap
        {none, 0, 3, true, false},  // sent, but the destination waits for a key frame
        {none, 0, 2, true, true}, {none, 0, 3, true, true}, {none, 1, 3, true, true},
        {0, 0, 1, false, false}, {none, 1, 3, false, false},
        {kRoute, 1, 3, false, false}, {none, 0, 3, false, false},
        {none, 0, 1, true, true}, {none, 1, 3, true, true}, {none, 0, 3, true, true},
        {kRoute, 0, 3, true, true},  // the running route: no restart
        {2, 1, 1, false, false}, {kRoute, 0, 2, true, true}, {none, 1, 3, true, true},
    };
    // The payload of what the source sent last on a channel: on channel 1 the
    // newest record of the aggregate.
    auto lastSent = [&](u16 channel) {
        std::string last;
        for (const WanCall& call : SentTo(S, R.id)) {
            if (call.channel != channel) continue;
            std::string payload = Unpacked(call.text).payload;
            if (channel == 1) {
                _RTSHead record;
                for (size_t at = 0; at + VY_RTS_HEAD_SIZE <= payload.size(); at += record.length) {
                    record.Unpack(payload.data() + at);
                    if (record.length < VY_RTS_HEAD_SIZE) break;
                    last = payload.substr(at + VY_RTS_HEAD_SIZE, record.length - VY_RTS_HEAD_SIZE);
                }
            } else {
                last = payload;
            }
        }
        return last;
    };
    std::vector<std::string> taken;
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
        const Step& step = steps[i];
        if (step.route != none) {
            Order(S, {{"MainCmd", "33"}, {"ROUNTID", std::to_string(step.route)}, {"PIPEID", std::to_string(kPipe)}});
            S.Sync(1);
        }
        const std::string payload = "step " + std::to_string(i);
        EXPECT_EQ(Write(S, step.level, VYTP_RTP, step.channel, payload), 0) << payload;
        EXPECT_EQ(lastSent(step.channel) == payload, step.sent) << payload;
        if (step.taken) taken.push_back(payload);
    }
    ASSERT_TRUE(WaitUntil([&] { return Received(D).size() >= taken.size(); }));
    S.Sync(1);
    R.Sync(1);
    D.Sync(1);
    EXPECT_EQ(ReceivedPayloads(D), taken);
}

// Writers on two threads into one pipe, on channels 0 and 1, while the
// router switches the source's run route between two routes to D and none:
// sequence numbers stay distinct, and no frame reaches the destination
// twice, aggregates and all. How many frames the burst sends depends on how
// the threads ran against the switches (a loaded machine may run a writer
// wholly inside a switch to route 0); once the switches are done each writer
// sends again, as the test above shows step by step, and its frames arrive.
TEST_F(PipeRouteTest, ConcurrentWritersAndRunRouteSwitches) {
    BuildRoute();
    Order(D, SetUpRoute({D.id, R.id, S.id}, 2));
    ASSERT_TRUE(WaitUntil([&] { return Reports(S, 20).size() == 2; }));
    std::atomic<bool> switched{false};
    std::atomic<int> outOfBurst{0}, turn{0};
    // Fewer frames in all than sequence numbers before they wrap (4000).
    const int burst = 1990, tail = 5;
    auto writer = [&](u16 channel) {
        for (int i = 0; !switched && i < burst; ++i) {
            std::string payload = std::to_string(channel) + "/" + std::to_string(i);
            Write(S, i % 10 == 0 ? 1 : 3, VYTP_RTP, channel, payload);
        }
        // `switched` stops no write already under way: such a frame may take
        // its number among the other writer's next frames and leave after
        // them, as concurrent writers' frames may. So the tail waits until
        // both writers are out of their bursts.
        ++outOfBurst;
        // After the switches the writers take turns, so the destination sees
        // their frames in the order they were numbered: channel 0 leads with
        // a key frame (the destination may have seen a gap), channel 1 goes on.
        while (!switched || outOfBurst != 2 || turn != channel)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::string after = std::to_string(channel) + "/after ";
        if (channel == 0) Write(S, 2, VYTP_RTP, channel, after + "key");
        for (int i = 0; i < tail; ++i) Write(S, 3, VYTP_RTP, channel, after + std::to_string(i));
        ++turn;
    };
    {
        // The writers end also when a check below returns early.
        struct Writers {
            std::atomic<bool>& switched;
            std::thread first, second;
            ~Writers() {
                switched = true;
                first.join();
                second.join();
            }
        } writers{switched, std::thread(writer, 0), std::thread(writer, 1)};
        for (int round = 0; round < 30; ++round) {
            const int routes[] = {2, kRoute, 0, kRoute};
            Order(S, {{"MainCmd", "33"}, {"ROUNTID", std::to_string(routes[round % 4])},
                      {"PIPEID", std::to_string(kPipe)}});
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        S.Sync(1);  // the last switch, back to the route, is made
    }
    ASSERT_TRUE(WaitUntil([&] {
        std::vector<Written> frames = Received(D);
        return !frames.empty() && frames.back().payload == "1/after " + std::to_string(tail - 1);
    })) << ::testing::PrintToString(ReceivedPayloads(D));

    std::set<u16> seqs;
    size_t sent = 0;
    for (const WanCall& call : SentTo(S, R.id)) {
        if (call.channel != 0) continue;
        ++sent;
        EXPECT_TRUE(seqs.insert(Unpacked(call.text).head.seq).second) << "sequence numbers are given out once";
    }
    EXPECT_GT(sent, static_cast<size_t>(tail)) << "channel 0's frames after the switches went out";
    std::set<std::string> payloads;
    for (const Written& frame : Received(D)) EXPECT_TRUE(payloads.insert(frame.payload).second) << frame.payload;
    EXPECT_FALSE(payloads.empty());
    for (const char* channel : {"0/after ", "1/after "})
        for (int i = 0; i < tail; ++i)
            EXPECT_EQ(payloads.count(channel + std::to_string(i)), 1u) << channel << i << " reached the destination";
}

// The router speaks on the server link; past its first hop a set-up counts
// only over the link to the node one position back on its path.
TEST_F(PipeRouteTest, AForwardedSetUpCountsOnlyFromThePreviousNodeOnItsLink) {
    auto atPos = [&](int pos, u32 first) {
        auto keys = SetUpRoute({first, R.id, S.id});
        keys.insert(keys.begin(), {"MAINID", std::to_string(R.id)});
        for (auto& key : keys)
            if (key.first == "Pos") key.second = std::to_string(pos);
        return OverlayPacket(VYTP_OCMD, kPipe, U16(101) + Bencode(keys));
    };
    struct Case {
        const char* name;
        u32 EPID;
        int pos;
        u32 first;  // the node at position 1
    };
    const Case refused[] = {
        {"past the first hop over the server link", 1, 2, D.id},
        {"from S's link, naming D one back", sr.in, 2, D.id},
        {"from D's link as a first hop", rd.out, 1, D.id},
        {"from D's link, naming S one back", rd.out, 2, S.id},
    };
    for (PipeNode& node : nodes) node.hub.Clear();
    for (const Case& c : refused) {
        ASSERT_TRUE(R.hub.Deliver(c.EPID, 0, atPos(c.pos, c.first))) << c.name;
        R.Sync(1);
        EXPECT_TRUE(SentTo(R, S.id).empty()) << c.name;
        EXPECT_TRUE(R.Options(VYNetOption::DoAddPipe).empty()) << c.name;
        EXPECT_TRUE(Reports(R, 21).empty()) << c.name;
    }
    ASSERT_TRUE(R.hub.Deliver(rd.out, 0, atPos(2, D.id)));
    ASSERT_TRUE(WaitUntil([&] { return Reports(S, 20).size() == 1; }));
}

}  // namespace
