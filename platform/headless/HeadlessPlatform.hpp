#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/audio/AudioBackend.hpp"
#include "engine/core/Clock.hpp"

namespace glumo {

class Engine;

// Runs the engine without a window on a simulated clock: every frame is exactly frameTime long,
// and sleeps or spins in the game move the clock instead of waiting. Its audio is silent.
class HeadlessPlatform {
public:
    static constexpr double kDefaultFrameTime = 1.0 / 60.0;

    explicit HeadlessPlatform(double frameTime = kDefaultFrameTime) : frameTime_(frameTime) {}

    [[nodiscard]] SimulatedClock& clock() { return clock_; }
    [[nodiscard]] double frameTime() const { return frameTime_; }
    // Silence that keeps each voice playing exactly as long as it would sound, on this clock.
    [[nodiscard]] std::unique_ptr<AudioBackend> CreateAudio() const;

    // Advances the clock by one frame time and runs one frame.
    void Step(Engine& engine);
    // Runs frames until the game quits or, when given, that many simulated seconds have passed.
    // beforeFrame, when set, runs before each frame (the automation feeds its input there).
    void Run(Engine& engine, std::optional<double> seconds, const std::function<void()>& beforeFrame = {});

private:
    SimulatedClock clock_;
    double frameTime_;
};

}  // namespace glumo
