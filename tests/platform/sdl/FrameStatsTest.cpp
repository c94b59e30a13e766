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

}  // namespace
}  // namespace glumo
