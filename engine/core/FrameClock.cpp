#include "engine/core/FrameClock.hpp"

#include <cmath>

namespace glumo {

FrameClock::FrameClock(Clock& source) : source_(source), origin_(source.Now()) {}

std::int64_t FrameClock::SourceTicks() const {
    const double seconds = source_.Now() - origin_;
    if (!(seconds > 0.0)) return 0;
    return static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(kTicksPerSecond)));
}

std::int64_t FrameClock::Advance() {
    if (fed_) {
        if (paced_) source_.SpinUntil(origin_ + Seconds(ticks_ + feed_));
        ticks_ += feed_;
        return feed_;
    }
    // A clock that went back (or one read before its start) makes a frame of no time.
    const std::int64_t now = SourceTicks();
    const std::int64_t step = now > ticks_ ? now - ticks_ : 0;
    ticks_ += step;
    return step;
}

void FrameClock::Feed(std::int64_t ticks, bool paced) {
    if (!fed_) origin_ = source_.Now() - Now();  // the replay's pace starts from here
    fed_ = true;
    feed_ = ticks > 0 ? ticks : 0;
    paced_ = paced;
}

void FrameClock::SleepFor(double seconds) {
    if (fed_ || !std::isfinite(seconds)) return;
    source_.SleepFor(origin_ + Now() + seconds - source_.Now());
}

void FrameClock::SpinUntil(double time) {
    if (fed_ || !std::isfinite(time)) return;
    source_.SpinUntil(origin_ + time);
}

}  // namespace glumo
