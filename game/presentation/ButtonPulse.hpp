#pragma once

#include "engine/core/Component.hpp"

namespace glumo {
class RectTransform;
}

namespace glumo::game {

// Makes a button breathe for as long as its scene lives: its uniform scale tweens to the grow
// value, then to the shrink value, and again, each half starting the next when it completes. The
// values are absolute scales. Killing every tween ends the pulse for good, at the scale it had.
// While the player asks for reduced motion the button rests at the shrink value (the half under
// way finishes first) and breathes again once the setting is off.
class ButtonPulse : public Component {
public:
    RectTransform* pbtn = nullptr;  // the button that pulses; set up in the scene
    float animasyonSuresi = 1.0f;   // seconds of each half of the pulse

    // Starts the first grow, from the scale the button has in the scene.
    void Start() override;
    // Wakes a resting pulse once reduced motion is off.
    void Update() override;

protected:
    ButtonPulse(float grow, float shrink) : grow_(grow), shrink_(shrink) {}
    ButtonPulse(const ButtonPulse&) = default;

private:
    // The grow half; on completion, the shrink half.
    void BaslatAnimasyon();
    // The shrink half; on completion, the grow half again.
    void Shrink();

    float grow_;
    float shrink_;
    bool resting_ = false;
};

// The menu's pulse: between 0.33 and 0.43.
class BKani : public ButtonPulse {
public:
    static constexpr float kGrow = 0.43f;
    static constexpr float kShrink = 0.33f;
    BKani() : ButtonPulse(kGrow, kShrink) {}
};

// The run's pause button pulse: between 1.114132 and 1.5.
class Pauseani : public ButtonPulse {
public:
    static constexpr float kGrow = 1.5f;
    static constexpr float kShrink = 1.114132f;
    Pauseani() : ButtonPulse(kGrow, kShrink) {}
};

}  // namespace glumo::game
