/*
 * Turns measured frame durations into scaled game time and a whole number of fixed steps.
 * BeginFrame feeds the accumulator, TakeFixedSteps drains it, and BeginFixedStep and EndFixedStep
 * bracket a step so that deltaTime() and time() report its values.
 */
#include "engine/core/Time.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.hpp"

namespace glumo {

namespace {
// Float error in the accumulator must neither drop nor double a step.
constexpr double kStepTolerance = 1e-6;
constexpr int kMaxStepsPerFrame = 20;
}  // namespace

void Time::SetTimeScale(float scale) {
    if (std::isfinite(scale) && scale >= 0.0f) timeScale_ = scale;
}

double Time::realtimeSinceStartup() const {
    return clock_.Now() - startReal_;
}

void Time::BeginFrame(double measuredDelta) {
    // NaN is caught first, as clamp would let it through.
    double delta = std::isnan(measuredDelta) ? 0.0 : measuredDelta;
    delta = std::clamp(delta, 0.0, static_cast<double>(kMaximumDeltaTime));
    unscaledDeltaTime_ = static_cast<float>(delta);
    deltaTime_ = std::min(unscaledDeltaTime_ * timeScale_, kMaximumDeltaTime);
    ++frameCount_;
    time_ += deltaTime_;
    accumulator_ += deltaTime_;
}

int Time::TakeFixedSteps() {
    int steps = 0;
    while (accumulator_ + kStepTolerance >= kFixedDeltaTime && steps < kMaxStepsPerFrame) {
        accumulator_ -= kFixedDeltaTime;
        ++steps;
    }
    // At the limit the backlog is dropped: 0.34 s yields 20 steps and loses the remaining 0.007.
    if (steps == kMaxStepsPerFrame) accumulator_ = std::min(accumulator_, 0.0);
    // The tolerance can take a step slightly early, leaving a tiny negative.
    accumulator_ = std::max(accumulator_, 0.0);
    return steps;
}

void Time::BeginFixedStep() {
    inFixedStep_ = true;
    fixedTime_ += kFixedDeltaTime;
}

void Time::EndFixedStep() {
    inFixedStep_ = false;
}

}  // namespace glumo
