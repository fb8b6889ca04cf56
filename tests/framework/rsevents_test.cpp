/*
 * Tests the event tree behind RsSubscribeEvent, RsEmitEvent, RsUnsubscribeEvent, evt_reset and the
 * task forms event_subscribe and event_emit. A recording emitter stores each delivery under a
 * mutex, and Take drains that record, so each case can compare the exact order of deliveries.
 * Every fixture case first calls evt_init with a global mutex as the tree lock and the recorder as
 * the emitter. The threaded case swaps in an emitter that subscribes from inside a delivery, then
 * puts the recorder back.
 */
#include <gtest/gtest.h>

#include <stdio.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "framework/rsevents.h"
#include "framework/watchdog.h"

namespace {

// A recording emitter: (peer, code, text) per delivery.
using Delivery = std::tuple<int, int, std::string>;
std::mutex g_mutex;
std::vector<Delivery> g_seen;

// Skips recording, returning 0, when a filter is given and its peer or code differs. RsEmitEvent
// still counts the skipped matches, which is why the filtered emit at 88 returns 4 while only one
// delivery is recorded.
int Recorder(const evt_filter* filter, int peer, int code, const char* text) {
    if (filter && (filter->peer != peer || filter->code != code)) return 0;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_seen.emplace_back(peer, code, text);
    return 0;
}

// Swapping the record out under the lock returns every delivery since the previous call and leaves
// the record empty for the next one.
std::vector<Delivery> Take() {
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<Delivery> seen;
    seen.swap(g_seen);
    return seen;
}

std::mutex g_tree_lock;
// Passed to evt_init as the tree's lock and unlock callbacks; both report success with 0.
int Lock() {
    g_tree_lock.lock();
    return 0;
}
int Unlock() {
    g_tree_lock.unlock();
    return 0;
}

// Match functions handed to RsSubscribeEvent: Never rejects every event and Always accepts every
// event, whatever their arguments.
int Never(const char*, const char*) { return 0; }
int Always(const char*, const char*) { return 1; }

class EventTree : public ::testing::Test {
protected:
    // Reinstalls the callbacks before each case and discards deliveries left by earlier cases, so
    // each expected list starts empty.
    void SetUp() override {
        evt_init(Lock, Unlock, Recorder);
        Take();
    }
};

// Each case builds its own paths (the tree is process-wide and only grows).
TEST_F(EventTree, DeepestPrefixSubtreeAndAny) {
    // No t1.a.b.c node exists, so that emit goes to the deepest existing prefix, t1.a.b. The emit
    // at t1.a reaches t1.a.b through the subtree. "sound" has no subscriber there, so it counts 0.
    RsSubscribeEvent(0, 100, "t1.a.b", "motion", nullptr, nullptr);
    EXPECT_EQ(RsEmitEvent("t1.a.b.c", "motion", "x", nullptr, nullptr), 1) << "falls back to t1.a.b";
    EXPECT_EQ(RsEmitEvent("t1.a", "motion", "y", nullptr, nullptr), 1) << "reaches the subtree";
    EXPECT_EQ(RsEmitEvent("t1.a.b", "sound", "z", nullptr, nullptr), 0);
    EXPECT_EQ(Take(), (std::vector<Delivery>{{0, 100, "x"}, {0, 100, "y"}}));

    // An eventAny subscriber takes every event at its node and below. The "motion" emit at t1.a
    // therefore counts 2: peer 7 here, plus peer 0 at t1.a.b.
    RsSubscribeEvent(7, 555, "t1.a", "eventAny", nullptr, nullptr);
    EXPECT_EQ(RsEmitEvent("t1.a", "sound", "s", nullptr, nullptr), 1);
    EXPECT_EQ(RsEmitEvent("t1.a", "motion", "m", nullptr, nullptr), 2);
    EXPECT_EQ(RsEmitEvent("t1", "motion", "n", nullptr, nullptr), 2);
    // Dispatch starts at the deepest node and goes down only.
    EXPECT_EQ(RsEmitEvent("t1.a.b", "sound", "below", nullptr, nullptr), 0);
    EXPECT_EQ(Take(), (std::vector<Delivery>{{7, 555, "s"}, {7, 555, "m"}, {0, 100, "m"}, {7, 555, "n"}, {0, 100, "n"}}))
        << "at a node: its own event's subscribers, then eventAny, then the children";
}

TEST_F(EventTree, DuplicatesAndDoubleDots) {
    RsSubscribeEvent(0, 100, "t2.a.b", "motion", nullptr, nullptr);
    // The expected count of 4 relies on leading, trailing and doubled dots naming the same node as
    // t2.a.b.
    RsSubscribeEvent(0, 100, "t2.a..b", "motion", nullptr, nullptr);  // same path, same subscriber
    RsSubscribeEvent(0, 100, ".t2.a.b.", "motion", Always, nullptr);  // another match function
    RsSubscribeEvent(0, 101, "t2.a.b", "motion", nullptr, "cond");
    RsSubscribeEvent(3, 100, "t2.a.b", "motion", nullptr, nullptr);
    RsSubscribeEvent(4, 100, "t2.a.b", "motion", Never, nullptr);
    EXPECT_EQ(RsEmitEvent("t2..a.b", "motion", "x", nullptr, nullptr), 4);
    EXPECT_EQ(Take().size(), 4u);
    EXPECT_EQ(RsUnsubscribeEvent(0, 100, "t2.a.b", "motion"), 0);
    evt_filter filter{3, 100};
    EXPECT_EQ(RsEmitEvent("t2.a.b", "motion", "f", nullptr, &filter), 4) << "counts matches, the emitter filters";
    EXPECT_EQ(Take(), (std::vector<Delivery>{{3, 100, "f"}}));
}

TEST_F(EventTree, DollarNodesKeepEventsFromTheirChildren) {
    // Emitting at t3.a reaches peer 2 on $x but not peer 1 on $x.y. Emitting on $x.y or below
    // serves only peer 1.
    RsSubscribeEvent(1, 200, "t3.a.$x.y", "motion", nullptr, nullptr);
    RsSubscribeEvent(2, 200, "t3.a.$x", "motion", nullptr, nullptr);
    EXPECT_EQ(RsEmitEvent("t3.a", "motion", "above", nullptr, nullptr), 1);
    EXPECT_EQ(RsEmitEvent("t3.a.$x.y", "motion", "on", nullptr, nullptr), 1);
    EXPECT_EQ(RsEmitEvent("t3.a.$x.y.z", "motion", "below", nullptr, nullptr), 1);
    EXPECT_EQ(Take(), (std::vector<Delivery>{{2, 200, "above"}, {1, 200, "on"}, {1, 200, "below"}}));
}

TEST_F(EventTree, PathlessSubscriptionsAndEmptyPaths) {
    // An empty path and a null path both make path-less subscriptions, and an emit with an empty
    // path serves only these two, not peer 8 on t4.a.
    RsSubscribeEvent(5, 300, "", "t4event", nullptr, nullptr);
    RsSubscribeEvent(6, 300, nullptr, "t4event", nullptr, nullptr);
    RsSubscribeEvent(8, 300, "t4.a", "t4event", nullptr, nullptr);
    EXPECT_EQ(RsEmitEvent("", "t4event", "e", nullptr, nullptr), 2) << "only the path-less ones";
    EXPECT_EQ(Take(), (std::vector<Delivery>{{5, 300, "e"}, {6, 300, "e"}}));
    // A path whose first part does not exist is dispatched from the root.
    // (eventAny subscribers of other cases may be served too.)
    RsEmitEvent("t4nowhere.q", "t4event", "r", nullptr, nullptr);
    // Deliveries are filtered by code 300 so that other cases' subscribers are left out.
    std::vector<Delivery> ours;
    for (const Delivery& d : Take())
        if (std::get<1>(d) == 300) ours.push_back(d);
    // The root dispatch serves the tree subscriber on t4.a before the path-less ones.
    EXPECT_EQ(ours, (std::vector<Delivery>{{8, 300, "r"}, {5, 300, "r"}, {6, 300, "r"}}));
    // A null event name makes no subscription, and a null path or a null event makes an emit
    // deliver nothing.
    EXPECT_EQ(RsSubscribeEvent(0, 1, "t4.a", nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(RsEmitEvent(nullptr, "t4event", "n", nullptr, nullptr), 0);
    EXPECT_EQ(RsEmitEvent("t4.a", nullptr, "n", nullptr, nullptr), 0);
}

TEST_F(EventTree, LongPathsAndManyParts) {
    std::string deep;
    // Builds 40 extra parts, so the path has 41 parts in all.
    for (int i = 0; i < 40; ++i) deep += "p" + std::to_string(i) + ".";
    RsSubscribeEvent(9, 400, ("t5." + deep).c_str(), "deep", nullptr, nullptr);
    // The 32nd part keeps the rest of the path, so the same text finds the same node.
    EXPECT_EQ(RsEmitEvent(("t5." + deep).c_str(), "deep", "d", nullptr, nullptr), 1);
    // Emitting at t5 reaches the deep node through the subtree.
    EXPECT_EQ(RsEmitEvent("t5", "deep", "d", nullptr, nullptr), 1);
    // path255 is 3 + 252 = 255 characters, and path256 is one longer.
    std::string path255 = "t5." + std::string(252, 'q');
    std::string path256 = path255 + "q";
    RsSubscribeEvent(9, 400, path256.c_str(), "long", nullptr, nullptr);
    EXPECT_EQ(RsEmitEvent(path256.c_str(), "long", "l", nullptr, nullptr), 0) << "above 255 is not emitted";
    EXPECT_EQ(RsEmitEvent(path255.c_str(), "long", "l", nullptr, nullptr), 1) << "falls back to t5";
    Take();
}

TEST_F(EventTree, TaskFormsSubscribeAndEmit) {
    RsSubscribeEvent(1, 1, "t6", "other", nullptr, nullptr);  // t6 exists: no fallback to the root
    // The subscribe form takes peer, code, path and event as strings. With only three strings
    // there is no subscription, as the emit at 139 shows.
    char a0[] = "11", a1[] = "600", a2[] = "t6.cam", a3[] = "ring";
    char* sub[] = {a0, a1, a2, a3};
    event_subscribe(0, nullptr, 3, sub);  // too few strings
    EXPECT_EQ(RsEmitEvent("t6.cam", "ring", "x", nullptr, nullptr), 0);
    event_subscribe(0, nullptr, 4, sub);
    // The emit form takes path, event and text. The delivery (11, 600, "hello") shows that the
    // peer and code strings were parsed as decimal numbers.
    char e0[] = "t6.cam", e1[] = "ring", e2[] = "hello";
    char* emit[] = {e0, e1, e2};
    event_emit(0, nullptr, 3, emit);
    EXPECT_EQ(Take(), (std::vector<Delivery>{{11, 600, "hello"}}));
}

// Emitters that subscribe: with deliveries made after the lock, four threads
// subscribing and emitting neither race nor deadlock.
std::atomic<int> g_emitted{0};
// Runs inside a delivery and calls RsSubscribeEvent again. With a non-recursive std::mutex as the
// tree lock, this only works because deliveries happen after the lock is released.
int Subscribing(const evt_filter*, int peer, int code, const char*) {
    char path[32];
    // code % 5 limits each peer and code to the paths t7.e0 to t7.e4.
    snprintf(path, sizeof path, "t7.e%d", code % 5);
    RsSubscribeEvent(peer, code, path, "tick", nullptr, nullptr);  // mostly duplicates: bounded
    ++g_emitted;
    return 0;
}

TEST_F(EventTree, ResetEmptiesTreeAndEventListForTheNextSubscriptions) {
    RsSubscribeEvent(0, 100, "r1.a", "motion", nullptr, nullptr);
    RsSubscribeEvent(0, 101, "", "motion", nullptr, nullptr);
    EXPECT_EQ(RsEmitEvent("r1.a", "motion", "x", nullptr, nullptr), 2);
    // After the reset, neither the tree subscription nor the path-less one is served, but new
    // subscriptions are.
    evt_reset();
    EXPECT_EQ(RsEmitEvent("r1.a", "motion", "x", nullptr, nullptr), 0);
    RsSubscribeEvent(0, 102, "r1.a", "motion", nullptr, nullptr);
    EXPECT_EQ(RsEmitEvent("r1.a", "motion", "x", nullptr, nullptr), 1);
    EXPECT_EQ(Take().back(), Delivery(0, 102, "x"));
}

TEST(EventTreeThreads, SubscribersEmittersAndASubscribingEmitter) {
    evt_init(Lock, Unlock, Subscribing);
    Watchdog watchdog(120, "event tree");
    std::vector<std::thread> threads;
    // Four threads each run 200 rounds. For example, at i = 3 a thread subscribes to "tick" on
    // t7.n<t>.m3 and, since 3 % 3 == 0, emits on that same path rather than on t7.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) {
                char path[32];
                snprintf(path, sizeof path, "t7.n%d.m%d", t, i % 7);
                RsSubscribeEvent(t, i % 10, path, i % 2 ? "tick" : "eventAny", nullptr, nullptr);
                RsEmitEvent(i % 3 ? "t7" : path, "tick", "payload", nullptr, nullptr);
            }
        });
    for (auto& th : threads) th.join();
    // Checks that at least one delivery reached the subscribing emitter.
    EXPECT_GT(g_emitted.load(), 0);
    // Restores the recording emitter.
    evt_init(Lock, Unlock, Recorder);
}

}  // namespace
