// The benchmark's figures: median and 99th percentile of frame times, worked out by hand.
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/FrameStats.hpp"

namespace glumo {
namespace {

TEST(FrameStatsTest, MedianAndPercentileOfUnsortedSamples) {
    struct Case {
        std::vector<double> samples;
        double median;
        double p99;
    };
    std::vector<double> hundred;  // 100, 99, ..., 1: the 99th percentile is 99, not the maximum
    for (int i = 100; i >= 1; --i) hundred.push_back(i);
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
        SCOPED_TRACE(c.samples.size());
        EXPECT_DOUBLE_EQ(FrameStats::Median(c.samples), c.median);
        EXPECT_DOUBLE_EQ(FrameStats::Percentile(c.samples, 99.0), c.p99);
    }
    EXPECT_DOUBLE_EQ(FrameStats::Percentile(hundred, 100.0), 100.0);
    EXPECT_DOUBLE_EQ(FrameStats::Percentile(hundred, 1.0), 1.0);
}

TEST(FrameStatsTest, UpdateAndRenderAreKeptApart) {
    FrameStats stats;
    EXPECT_EQ(stats.frames(), 0);
    EXPECT_DOUBLE_EQ(stats.update().median, 0.0);
    stats.Add(0.001, 0.010);
    stats.Add(0.003, 0.030);
    stats.Add(0.002, 0.020);
    EXPECT_EQ(stats.frames(), 3);
    EXPECT_DOUBLE_EQ(stats.update().median, 0.002);
    EXPECT_DOUBLE_EQ(stats.update().p99, 0.003);
    EXPECT_DOUBLE_EQ(stats.render().median, 0.020);
    EXPECT_DOUBLE_EQ(stats.render().p99, 0.030);
}

TEST(FrameStatsTest, PaceCountsFramesPerSecondAndTheShareOfSteadyIntervals) {
    FrameStats stats;
    EXPECT_DOUBLE_EQ(stats.framesPerSecond(), 0.0);
    EXPECT_DOUBLE_EQ(stats.ShareWithin(0.016, 0.002), 0.0);
    // Three steady frames and a late one: four frames in 0.1 s.
    for (const double interval : {0.016, 0.017, 0.018, 0.049}) stats.AddPace(interval, interval / 2.0);
    EXPECT_DOUBLE_EQ(stats.framesPerSecond(), 40.0);
    EXPECT_DOUBLE_EQ(stats.ShareWithin(0.0165, 0.002), 0.75);
    EXPECT_DOUBLE_EQ(stats.ShareWithin(0.0165, 0.001), 0.5) << "0.016 and 0.017 only";
    EXPECT_DOUBLE_EQ(stats.interval().p99, 0.049);
    EXPECT_DOUBLE_EQ(stats.rendererAllThreads().median, 0.00875);
    EXPECT_EQ(stats.frames(), 0) << "the pace is kept apart from the update and render times";
}

}  // namespace
}  // namespace glumo
