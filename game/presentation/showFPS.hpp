#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.hpp"

namespace glumo {
class Text;
}

namespace glumo::game {

// Shows a smoothed frame rate: an exponential average of the scaled frame time, as whole frames
// per second rounded up.
class showFPS : public Component {
public:
    // Weight of the newest frame in the average.
    static constexpr float kSmoothing = 0.1f;

    Text* fpsText = nullptr;  // where the rate is shown; set in the scene
    float deltaTime = 0.0f;   // the smoothed frame time, seconds; starts at 0

    // Every frame: folds this frame's scaled time into the average and shows ceil(1 / average).
    void Update() override;

    // The rate as shown: a whole number without decimals ("60"); "inf" while the average is 0.
    [[nodiscard]] static std::string Format(float framesPerSecond);

private:
    bool missingTextReported_ = false;
    // The rate last formatted (its bits) and its text: the rate changes seldom, the frames often.
    bool formatted_ = false;
    std::uint32_t formattedRate_ = 0;
    std::string formattedText_;
};

}  // namespace glumo::game
