#pragma once

#include "engine/tween/OwnedTweens.hpp"

namespace glumo {
class Application;
class Transform;
}  // namespace glumo

namespace glumo::game {

// The answer to a purchase or a gem continue without enough gems, beside the panel and the error
// sound: the scale of the shop's camera object, or of the run's panel, shakes for a second
// (strength 1, vibrato 10, randomness 90 degrees, fading out, full randomness). The tween dies with its
// target and with the component whose tweens() started it. A player who asked for reduced motion
// sees no shake.
struct RefusalShake {
    static constexpr float kSeconds = 1.0f;
    static constexpr float kStrength = 1.0f;

    // Starts the shake on target's local scale, from where it stands now.
    static void Start(OwnedTweens tweens, Transform& target, const Application& application);
};

}  // namespace glumo::game
