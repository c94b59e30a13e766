#include "platform/sdl/MeasuredClock.hpp"

#include <time.h>

#include <chrono>

namespace glumo {

namespace {

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Taken while the program's static objects are made, before main: as near its start as our
// code gets (only the loading of the libraries comes before).
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

}  // namespace

void MeasuredClock::SleepFor(double seconds) {
    const double before = ThreadCpuSeconds();
    clock_.SleepFor(seconds);
    waiting_ += ThreadCpuSeconds() - before;
}

void MeasuredClock::SpinUntil(double time) {
    const double before = ThreadCpuSeconds();
    if (const double sleep = time - kSpinStretch - clock_.Now(); sleep > 0.0) clock_.SleepFor(sleep);
    clock_.SpinUntil(time);
    waiting_ += ThreadCpuSeconds() - before;
}

double MeasuredClock::TakeWaiting() {
    const double waited = waiting_;
    waiting_ = 0.0;
    return waited;
}

double MeasuredClock::ThreadCpuSeconds() {
    return Seconds(CLOCK_THREAD_CPUTIME_ID);
}

double MeasuredClock::ProcessCpuSeconds() {
    return Seconds(CLOCK_PROCESS_CPUTIME_ID);
}

double MeasuredClock::SecondsSinceProgramStart() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kProgramStart).count();
}

}  // namespace glumo
