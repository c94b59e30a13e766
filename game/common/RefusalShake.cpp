#include "game/common/RefusalShake.hpp"

#include "engine/tween/OwnedTweens.hpp"

namespace glumo::game {

void RefusalShake::Start(OwnedTweens tweens, Transform& target) {
    ShakeOptions options;
    options.vibrato = 10;
    options.randomness = 90.0f;
    options.snapping = false;
    options.fadeOut = true;
    options.mode = ShakeMode::Full;
    tweens.ShakeScale(target, kSeconds, kStrength, options);
}

}  // namespace glumo::game
