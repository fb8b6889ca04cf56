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
