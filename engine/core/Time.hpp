#pragma once

namespace glumo {

class Clock;

// Frame and fixed-step time as the game sees it. Deltas are float like the game's own maths;
// running totals are double so that hours of play do not lose precision.
class Time {
public:
    // Frames are paced to 60 a second, so each carries one step and nothing that follows the
    // bodies judders.
    static constexpr float kFixedDeltaTime = 1.0f / 60.0f;
    // A frame longer than this counts as this long, so a stall cannot snowball (20 fixed steps).
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    explicit Time(const Clock& clock) : clock_(clock) {}

    // Scaled seconds of this frame; inside a fixed step, the fixed step.
    [[nodiscard]] float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    // Seconds of this frame regardless of the time scale (still capped).
    [[nodiscard]] float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    [[nodiscard]] float fixedDeltaTime() const { return kFixedDeltaTime; }

    [[nodiscard]] float timeScale() const { return timeScale_; }
    // Negative and non-finite scales are refused; 0 stops fixed steps, scaled waits and tweens.
    void SetTimeScale(float scale);

    // Scaled seconds since start-up at the start of this frame (inside a fixed step: that step's).
    [[nodiscard]] double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    // Real seconds since start-up, read from the clock at the moment of the call.
    [[nodiscard]] double realtimeSinceStartup() const;
    [[nodiscard]] long long frameCount() const { return frameCount_; }

private:
    // Only the engine's frame moves time on.
    friend class Engine;

    // Starts a frame from the measured real delta (clamped here).
    void BeginFrame(double measuredDelta);
    // How many fixed steps the accumulator holds now; consumes them.
    [[nodiscard]] int TakeFixedSteps();
    void BeginFixedStep();
    void EndFixedStep();

    const Clock& clock_;
    double startReal_ = 0.0;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double accumulator_ = 0.0;
    long long frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace glumo
