/*
 * Drives the engine frame by frame with silent audio, moving its clock on by a set frame time
 * before each frame, until the game quits or the given time is up.
 */
#include "platform/headless/HeadlessPlatform.hpp"

#include "engine/Engine.hpp"
#include "engine/audio/SilentAudioBackend.hpp"

namespace glumo {

std::unique_ptr<AudioBackend> HeadlessPlatform::CreateAudio() const {
    return std::make_unique<SilentAudioBackend>(clock_);
}

void HeadlessPlatform::Step(Engine& engine) {
    clock_.Advance(frameTime_);
    engine.Frame();
}

void HeadlessPlatform::Run(Engine& engine, std::optional<double> seconds,
                           const std::function<void()>& beforeFrame) {
    // Without a time limit this value goes unused and only a quit request ends the loop.
    const double end = seconds ? clock_.Now() + *seconds : 0.0;
    while (!engine.application().quitRequested()) {
        // The half-frame margin keeps float error from adding or dropping the last frame.
        if (seconds && clock_.Now() + frameTime_ * 0.5 > end) break;
        if (beforeFrame) beforeFrame();
        // The callback may itself have asked to quit; no further frame is run then.
        if (engine.application().quitRequested()) break;
        Step(engine);
    }
}

}  // namespace glumo
