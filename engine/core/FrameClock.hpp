#pragma once

#include <cstdint>

#include "engine/core/Clock.hpp"

namespace glumo {

// The clock the game reads: real time that stands still within a frame. It moves once, at the
// start of each frame, by a whole number of ticks, so a replay that moves it by the recorded
// ticks shows the game the very same times at every read, whatever the pacing or the machine.
// Live, a frame's ticks are measured on the platform's clock; fed, they are given (a replay),
// and the platform's clock only paces the frames, when asked to. It starts at 0 when made.
class FrameClock final : public Clock {
public:
    // Ticks a second: 1/60, 1/30, 1/50, 1/120 and 1/144 s are all whole numbers of ticks.
    static constexpr std::int64_t kTicksPerSecond = 720000;

    // The platform's clock must outlive this one.
    explicit FrameClock(Clock& source);

    // The time at the start of this frame.
    [[nodiscard]] double Now() const override { return Seconds(ticks_); }
    // Live: waits on the platform's clock until that long after this frame's start, so a pacer
    // that reads the standing time still hits its mark. Fed: returns at once (the replay paces).
    void SleepFor(double seconds) override;
    void SpinUntil(double time) override;

    // Starts a frame: moves on to the platform clock's time (live) or by the ticks fed for it, and
    // returns the frame's ticks.
    std::int64_t Advance();
    // From now on every frame moves by exactly `ticks` (a replay); when `paced`, Advance first
    // waits on the platform's clock until the frame's recorded moment has come.
    void Feed(std::int64_t ticks, bool paced);

    [[nodiscard]] std::int64_t ticks() const { return ticks_; }
    [[nodiscard]] static double Seconds(std::int64_t ticks) {
        return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
    }

private:
    [[nodiscard]] std::int64_t SourceTicks() const;

    Clock& source_;
    double origin_;           // the platform clock's time at tick 0
    std::int64_t ticks_ = 0;  // this frame's start
    std::int64_t feed_ = 0;   // ticks of each fed frame
    bool fed_ = false;
    bool paced_ = false;
};

}  // namespace glumo
