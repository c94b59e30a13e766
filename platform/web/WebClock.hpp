#pragma once

#include "engine/core/Clock.hpp"

namespace glumo {

// The browser's clock: real time from the page's high-resolution timer. The browser paces the
// frames, so a sleep or a spin here returns at once: the page's only thread never blocks.
class WebClock final : public Clock {
public:
    WebClock();
    [[nodiscard]] double Now() const override;
    void SleepFor(double) override {}
    void SpinUntil(double) override {}

private:
    double startMs_;
};

}  // namespace glumo
