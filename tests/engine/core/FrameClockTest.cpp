// The clock the game reads stands still within a frame and moves by whole ticks at its start:
// measured on the platform's clock without drifting, or fed by a replay, paced or not.
#include <gtest/gtest.h>

#include "engine/core/Clock.hpp"
#include "engine/core/FrameClock.hpp"

namespace glumo {
namespace {

constexpr std::int64_t kSixtieth = FrameClock::kTicksPerSecond / 60;

TEST(FrameClockTest, ItStandsWithinAFrameAndMovesByWholeTicksThatNeverDrift) {
    SimulatedClock source;
    source.Advance(3.0);  // made late: it counts from its own start
    FrameClock clock(source);
    EXPECT_EQ(clock.Now(), 0.0);
    // Hours of sixtieths added up in double: each frame is still exactly 12000 ticks.
    for (int frame = 0; frame < 60 * 60 * 60; ++frame) {
        source.Advance(1.0 / 60.0);
        ASSERT_EQ(clock.Advance(), kSixtieth) << "frame " << frame;
    }
    EXPECT_DOUBLE_EQ(clock.Now(), 3600.0);
    source.Advance(0.004);  // the frame's work: the game still reads its start
    EXPECT_DOUBLE_EQ(clock.Now(), 3600.0);
}

TEST(FrameClockTest, AClockThatStallsOrGoesBackMakesFramesOfNoTime) {
    SimulatedClock source;
    FrameClock clock(source);
    EXPECT_EQ(clock.Advance(), 0);
    source.Advance(0.5);
    EXPECT_EQ(clock.Advance(), FrameClock::kTicksPerSecond / 2);
    EXPECT_EQ(clock.Advance(), 0);
}

TEST(FrameClockTest, LiveASleepIsCountedFromTheFramesStartFedItIsTheReplaysToPace) {
    SimulatedClock source;
    FrameClock clock(source);
    source.Advance(0.010);
    clock.Advance();
    source.Advance(0.004);  // work done in the frame
    clock.SleepFor(0.016);  // "16 ms after now" is 16 ms after the frame's start
    EXPECT_NEAR(source.Now(), 0.026, 1e-12);
    clock.SpinUntil(0.030);
    EXPECT_NEAR(source.Now(), 0.030, 1e-12);

    // Fed: the ticks come from the replay, the source only paces them when asked.
    clock.Feed(7, false);
    EXPECT_EQ(clock.Advance(), 7);
    EXPECT_EQ(clock.Advance(), 7);
    EXPECT_NEAR(source.Now(), 0.030, 1e-12) << "unpaced, nothing waits";
    clock.SleepFor(1.0);
    EXPECT_NEAR(source.Now(), 0.030, 1e-12) << "the game's own pacing waits for nothing";
}

TEST(FrameClockTest, APacedReplayWaitsForEachFramesRecordedMoment) {
    SimulatedClock source;
    source.Advance(2.0);
    FrameClock clock(source);
    for (int frame = 1; frame <= 3; ++frame) {
        clock.Feed(kSixtieth * frame, true);  // frames of 1/60, 2/60 and 3/60 s
        clock.Advance();
        source.Advance(0.001);  // the frame's work, which the next wait takes into account
    }
    EXPECT_NEAR(source.Now(), 2.0 + 6.0 / 60.0 + 0.001, 1e-9);
}

}  // namespace
}  // namespace glumo
