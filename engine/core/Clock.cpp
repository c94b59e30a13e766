/*
 * Provides two clocks that count seconds from zero: one reads the steady clock relative to its own
 * construction, the other holds a number that moves only forward and only when asked.
 */
#include "engine/core/Clock.hpp"

#include <chrono>
#include <cmath>
#include <thread>

namespace glumo {

namespace {
long long SteadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

SteadyClock::SteadyClock() : startNs_(SteadyNs()) {}

double SteadyClock::Now() const {
    return static_cast<double>(SteadyNs() - startNs_) * 1e-9;
}

void SteadyClock::SleepFor(double seconds) {
    // Written as a negation so that NaN returns here too; seconds <= 0.0 would let it through.
    if (!(seconds > 0.0)) return;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void SteadyClock::SpinUntil(double time) {
    while (Now() < time) std::this_thread::yield();
}

void SimulatedClock::SleepFor(double seconds) {
    Advance(seconds);
}

void SimulatedClock::SpinUntil(double time) {
    // A time already past is ignored, so Now() does not run backwards.
    if (std::isfinite(time) && time > now_) now_ = time;
}

void SimulatedClock::Advance(double seconds) {
    if (std::isfinite(seconds) && seconds > 0.0) now_ += seconds;
}

}  // namespace glumo
