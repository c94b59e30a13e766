#pragma once

#include "engine/core/Clock.hpp"

namespace glumo {

// The steady clock of the desktop, noting the main thread's CPU time spent in its sleeps and
// spins: the frame benchmark reports the pacer's waiting apart from the frame's work.
class MeasuredClock final : public Clock {
public:
    // How much of a spin is really spun: before it the thread sleeps, leaving the cores to the
    // software renderer's threads, and wakes in time to spin the last stretch to the deadline.
    static constexpr double kSpinStretch = 0.001;

    [[nodiscard]] double Now() const override { return clock_.Now(); }
    void SleepFor(double seconds) override;
    void SpinUntil(double time) override;

    // CPU seconds of the calling thread spent sleeping and spinning since the last TakeWaiting.
    [[nodiscard]] double TakeWaiting();

    // CPU seconds the calling thread has used, and the whole process (every thread) has used.
    [[nodiscard]] static double ThreadCpuSeconds();
    [[nodiscard]] static double ProcessCpuSeconds();
    // Steady seconds since the program's own code first ran (before main), for "how long to the
    // first frame".
    [[nodiscard]] static double SecondsSinceProgramStart();

private:
    SteadyClock clock_;
    double waiting_ = 0.0;
};

}  // namespace glumo
