#pragma once

namespace glumo {

// Real time for the engine. Nothing in the engine or the game reads the system clock directly:
// the desktop platform uses SteadyClock, tests and the headless platform a SimulatedClock.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock was made.
    [[nodiscard]] virtual double Now() const = 0;
    // Blocks for about that many seconds (a simulated clock just moves on).
    virtual void SleepFor(double seconds) = 0;
    // Busy-waits until Now() reaches the given time (a simulated clock jumps there).
    virtual void SpinUntil(double time) = 0;
};

class SteadyClock final : public Clock {
public:
    SteadyClock();
    [[nodiscard]] double Now() const override;
    void SleepFor(double seconds) override;
    void SpinUntil(double time) override;

private:
    long long startNs_;
};

// A clock that only moves when told to; sleeping and spinning advance it at once.
class SimulatedClock final : public Clock {
public:
    [[nodiscard]] double Now() const override { return now_; }
    void SleepFor(double seconds) override;
    void SpinUntil(double time) override;
    // Moves time forward; negative or non-finite amounts are ignored.
    void Advance(double seconds);

private:
    double now_ = 0.0;
};

}  // namespace glumo
