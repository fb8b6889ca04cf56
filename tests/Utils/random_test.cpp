// The process-wide random source.
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "Utils/VYRandom.h"

TEST(Random, StaysInRangeAndReachesBothEnds) {
    struct Range {
        u32 low, high;
    };
    // Only {0, 3} has high - low == 3; it must show all four values within 2000 draws, and each
    // wider range must show more than 100 distinct values.
    for (const Range r : {Range{1, 4095}, Range{1024, 16383}, Range{0, 3}, Range{0, 0xFFFFFFFFu}}) {
        std::set<u32> seen;
        for (int i = 0; i < 2000; ++i) {
            const u32 v = VYRandomRange(r.low, r.high);
            ASSERT_GE(v, r.low);
            ASSERT_LE(v, r.high);
            seen.insert(v);
        }
        if (r.high - r.low == 3) {
            EXPECT_EQ(seen.size(), 4u);
        } else {
            EXPECT_GT(seen.size(), 100u);
        }
    }
    EXPECT_EQ(VYRandomRange(7, 7), 7u);
    // When high is below low, the low argument comes back: VYRandomRange(9, 3) is 9.
    EXPECT_EQ(VYRandomRange(9, 3), 9u);
}

TEST(Random, SharedByThreads) {
    std::vector<std::thread> threads;
    std::vector<int> outOfRange(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &outOfRange] {
            for (int i = 0; i < 5000; ++i) {
                const u32 v = VYRandomRange(1, 4095);
                // Each thread counts into its own slot, so the random source is the only thing the
                // threads share.
                if (v < 1 || v > 4095) ++outOfRange[t];
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(outOfRange, std::vector<int>(4, 0));
}
