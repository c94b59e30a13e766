// The benchmark's figures: median and 99th percentile of frame times, intervals and frame rate,
// worked out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/FrameStats.hpp"

namespace glumo {
namespace {

// Samples go in unsorted, so each figure has to rest on sorted order. The expected percentiles
// follow the nearest-rank rule: the sample at rank ceil(p / 100 * n) is taken as it is, with no
// blending between neighbours. An even count takes the mean of the two middle samples for its
// median, so 4, 1, 3, 2 gives 2.5, and no samples give 0.
TEST(FrameStatsTest, MedianAndPercentileOfUnsortedSamples) {
    struct Case {
        std::vector<double> samples;
        double median;
        double p99;
    };
    std::vector<double> hundred;  // 100, 99, ..., 1: the 99th percentile is 99, not the maximum
    for (int i = 100; i >= 1; --i) hundred.push_back(i);
    // Rank ceil(0.99 * 30) = 30 is the last one, so the single 9.0 is the p99 while the median
    // stays at 1.0.
    std::vector<double> thirty(30, 1.0);  // with fewer than 100 samples the slowest frame is the p99
    thirty[7] = 9.0;
    const Case cases[] = {
        {{}, 0.0, 0.0},
        {{4.0}, 4.0, 4.0},
        {{3.0, 1.0, 2.0}, 2.0, 3.0},
        {{4.0, 1.0, 3.0, 2.0}, 2.5, 4.0},
        {{5.0, 5.0, 1.0, 5.0}, 5.0, 5.0},
        {hundred, 50.5, 99.0},
        {thirty, 1.0, 9.0},
    };
    for (const Case& c : cases) {
        // Two cases hold four samples, so this trace alone does not tell them apart.
        SCOPED_TRACE(c.samples.size());
        EXPECT_DOUBLE_EQ(FrameStats::Median(c.samples), c.median);
        EXPECT_DOUBLE_EQ(FrameStats::Percentile(c.samples, 99.0), c.p99);
    }
    EXPECT_DOUBLE_EQ(FrameStats::Percentile(hundred, 100.0), 100.0);
    // Rank 1 of 100, the smallest sample.
    EXPECT_DOUBLE_EQ(FrameStats::Percentile(hundred, 1.0), 1.0);
}

TEST(FrameStatsTest, UpdateAndRenderAreKeptApart) {
    FrameStats stats;
    EXPECT_EQ(stats.frames(), 0);
    EXPECT_DOUBLE_EQ(stats.update().median, 0.0);
    // Update comes first, then render, in seconds; the tenfold gap would show a mix-up of the two.
    stats.Add(0.001, 0.010);
    stats.Add(0.003, 0.030);
    stats.Add(0.002, 0.020);
    EXPECT_EQ(stats.frames(), 3);
    EXPECT_DOUBLE_EQ(stats.update().median, 0.002);
    EXPECT_DOUBLE_EQ(stats.update().p99, 0.003);
    EXPECT_DOUBLE_EQ(stats.render().median, 0.020);
    EXPECT_DOUBLE_EQ(stats.render().p99, 0.030);
}

TEST(FrameStatsTest, WallClockIntervalsAndEveryThreadsCpuAreKeptBesideTheMainThread) {
    FrameStats stats;
    // With no frames there is no elapsed time to divide by, and the answer is 0.
    EXPECT_EQ(stats.frameRate(), 0.0);
    EXPECT_EQ(stats.ShareWithin(0.016, 0.002), 0.0);
    // Shown at 0, 16, 33, 50 and 90 ms: intervals of 16, 17, 17 and 40 ms.
    const double shown[] = {0.0, 0.016, 0.033, 0.050, 0.090};
    for (const double at : shown) {
        stats.Add(FrameStats::Frame{
            .update = 0.001, .render = 0.002, .waiting = 0.010, .process = 0.030, .shownAt = at});
    }
    ASSERT_EQ(stats.Intervals().size(), 4u);
    // Sorted, the intervals are 16, 17, 17 and 40 ms, so both middle ones are 17.
    EXPECT_NEAR(stats.interval().median, 0.017, 1e-9);
    EXPECT_NEAR(stats.interval().p99, 0.040, 1e-9);
    EXPECT_NEAR(stats.longestInterval(), 0.040, 1e-9);
    // Four intervals over 90 ms, about 44.4 frames a second; counting the five frames instead
    // would give 55.6.
    EXPECT_NEAR(stats.frameRate(), 4.0 / 0.090, 1e-9);
    // The limit is 16.67 + 2 = 18.67 ms, which only the 40 ms interval exceeds.
    EXPECT_DOUBLE_EQ(stats.ShareWithin(1.0 / 60.0, 0.002), 0.75) << "three of four on time";
    EXPECT_NEAR(stats.mainThread().median, 0.013, 1e-12) << "update, render and the pacer's waits";
    EXPECT_DOUBLE_EQ(stats.waiting().median, 0.010);
    EXPECT_DOUBLE_EQ(stats.process().median, 0.030);
    // 30 ms of process time less 10 ms of waiting.
    EXPECT_NEAR(stats.working().median, 0.020, 1e-12) << "every thread, the pacer's waits aside";

    // The five frames added above do not set it.
    EXPECT_FALSE(stats.firstFrame());
    stats.NoteFirstFrame(0.120);
    stats.NoteFirstFrame(0.500);  // only the first counts
    EXPECT_DOUBLE_EQ(*stats.firstFrame(), 0.120);
}

}  // namespace
}  // namespace glumo
