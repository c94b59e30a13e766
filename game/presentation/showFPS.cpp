/*
 * Keeps a running average of the frame time and writes its inverse to a text each frame, reusing
 * the last string while the rate is unchanged.
 */
#include "game/presentation/showFPS.hpp"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Wiring.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/Text.hpp"

namespace glumo::game {

void showFPS::Update() {
    // The average starts at 0, so early readings are too high: a first frame of 1/60 s gives about
    // 0.00167, shown as roughly 600, before it settles towards 60.
    deltaTime += (time().deltaTime() - deltaTime) * kSmoothing;
    if (fpsText == nullptr) {
        if (!missingTextReported_) ReportUnwired(*this, {"fpsText"}, "no text to show the frame rate in");
        missingTextReported_ = true;
        return;
    }
    // A paused game has a scaled frame time of 0, so the rate climbs without bound.
    const float rate =
        deltaTime > 0.0f ? std::ceil(1.0f / deltaTime) : std::numeric_limits<float>::infinity();
    // formatted_ forces the first formatting, when formattedRate_ doesn't yet hold a real rate.
    if (!formatted_ || std::bit_cast<std::uint32_t>(rate) != formattedRate_) {
        formattedText_ = Format(rate);
        formattedRate_ = std::bit_cast<std::uint32_t>(rate);
        formatted_ = true;
    }
    fpsText->text = formattedText_;
}

std::string showFPS::Format(float framesPerSecond) {
    return fmt::format("{}", framesPerSecond);
}

}  // namespace glumo::game
