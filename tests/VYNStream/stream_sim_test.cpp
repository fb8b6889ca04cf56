// A sender and a receiver over a simulated link that loses, duplicates,
// delays and reorders packets both ways: every frame arrives once, in order
// per channel, byte for byte.
#include <gtest/gtest.h>

#include "stream_sim.h"

namespace {

struct SimCase {
    const char* name;
    double loss;
    double duplicate;
    double reorder;
    u32 delay;
    u32 maxExtraDelay;
};

class StreamSimTest : public testing::TestWithParam<SimCase> {};

TEST_P(StreamSimTest, EveryFrameArrivesOnceInOrder) {
    const SimCase& c = GetParam();
    streamsim::StreamSim::Options options;
    options.link.loss = c.loss;
    options.link.duplicate = c.duplicate;
    options.link.reorder = c.reorder;
    options.link.delay = c.delay;
    options.link.maxExtraDelay = c.maxExtraDelay;
    options.seed = 7;
    options.framesPerChannel = 25000;
    streamsim::StreamSim sim(options);

    const bool done = sim.Run(50u * 1000 * 1000);
    const streamsim::Stats& stats = sim.GetStats();
    EXPECT_TRUE(done) << sim.Failure() << " at " << sim.Now() << " ms";
    EXPECT_TRUE(sim.DigestsMatch());
    EXPECT_GE(stats.seqWraps, 2u);
    if (c.loss > 0) EXPECT_GT(stats.resends, 0u);
    std::printf("%s: %llu data packets (%llu resent), %llu control, %u wraps, %.1f MB in %u simulated ms\n", c.name,
                static_cast<unsigned long long>(stats.dataSent), static_cast<unsigned long long>(stats.resends),
                static_cast<unsigned long long>(stats.controlSent), stats.seqWraps, sim.BytesDelivered() / 1e6,
                sim.Now());
}

INSTANTIATE_TEST_SUITE_P(Links, StreamSimTest,
                         testing::Values(SimCase{"clean", 0.0, 0.0, 0.0, 1, 0},
                                         SimCase{"loss5", 0.05, 0.01, 0.02, 5, 10},
                                         SimCase{"loss20", 0.20, 0.05, 0.05, 5, 20}),
                         [](const testing::TestParamInfo<SimCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

struct SleepCase {
    const char* name;
    double loss;
    u32 frameIntervalMs;  // 0: as fast as the rings take frames
    u32 framesPerChannel;
};

class StreamSimSleeping : public testing::TestWithParam<SleepCase> {};

// A sender stepped only when it says it has something to do, and after each
// frame queued or control message that gives it work now, puts the same
// bytes on the wire at the same milliseconds as one stepped every
// millisecond: new packets, resends, queries and the stall that ends a
// stream nobody answers. While it only waits for acknowledgements it takes
// no steps.
TEST_P(StreamSimSleeping, SameWireAsAStepEveryMillisecond) {
    const SleepCase& c = GetParam();
    auto run = [&](bool sleeping, streamsim::Stats& stats, u32& end, std::string& failure) {
        streamsim::StreamSim::Options options;
        options.link.loss = c.loss;
        options.link.duplicate = c.loss > 0 && c.loss < 1 ? 0.01 : 0;
        options.link.reorder = c.loss > 0 && c.loss < 1 ? 0.02 : 0;
        options.link.delay = 3;
        options.link.maxExtraDelay = 8;
        options.seed = 11;
        options.framesPerChannel = c.framesPerChannel;
        options.frameIntervalMs = c.frameIntervalMs;
        options.frameSize = [](std::mt19937_64& rng) { return std::uniform_int_distribution<u32>(9, 12000)(rng); };
        options.sleepingSteps = sleeping;
        options.recordWire = true;
        streamsim::StreamSim sim(options);
        const bool done = sim.Run(c.loss >= 1 ? 60000 : 600000);
        stats = sim.GetStats();
        end = sim.Now();
        failure = sim.Failure();
        if (c.loss < 1) EXPECT_TRUE(done && sim.DigestsMatch()) << failure;
        return sim.Wire();
    };
    streamsim::Stats everyMs, sleeping;
    u32 endEveryMs = 0, endSleeping = 0;
    std::string failEveryMs, failSleeping;
    const std::vector<streamsim::WireRecord> a = run(false, everyMs, endEveryMs, failEveryMs);
    const std::vector<streamsim::WireRecord> b = run(true, sleeping, endSleeping, failSleeping);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        ASSERT_TRUE(a[i] == b[i]) << "record " << i << " at " << a[i].at << " / " << b[i].at;
    EXPECT_EQ(endEveryMs, endSleeping);
    EXPECT_EQ(failEveryMs, failSleeping);
    if (c.loss > 0 && c.loss < 1) EXPECT_GT(sleeping.resends, 0u);
    if (c.loss >= 1) {
        EXPECT_EQ(failSleeping, "sender status 12");  // after 40 queries 500 ms apart
        EXPECT_LT(sleeping.steps, 100u);
    } else if (c.frameIntervalMs > 0) {
        EXPECT_LT(sleeping.steps * 2, everyMs.steps);
    }
    std::printf("%s: %llu steps every ms, %llu sleeping, %zu packets on the wire\n", c.name,
                static_cast<unsigned long long>(everyMs.steps), static_cast<unsigned long long>(sleeping.steps),
                a.size());
}

INSTANTIATE_TEST_SUITE_P(Links, StreamSimSleeping,
                         testing::Values(SleepCase{"paced_clean", 0.0, 10, 300},
                                         SleepCase{"paced_loss5", 0.05, 10, 300},
                                         SleepCase{"paced_loss20", 0.20, 10, 300},
                                         SleepCase{"saturated_loss5", 0.05, 0, 300},
                                         SleepCase{"nobody_answers", 1.0, 10, 50}),
                         [](const testing::TestParamInfo<SleepCase>& info) { return std::string(info.param.name); });

}  // namespace
