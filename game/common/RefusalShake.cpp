/*
 * Starts one scale shake through the caller's tweens, or returns before making any when reduced
 * motion is set.
 */
#include "game/common/RefusalShake.hpp"

#include "engine/core/Application.hpp"
#include "engine/tween/OwnedTweens.hpp"

namespace glumo::game {

void RefusalShake::Start(OwnedTweens tweens, Transform& target, const Application& application) {
    if (application.settings.reducedMotion) return;
    tweens.ShakeScale(target, kSeconds, kStrength, kFullShake);
}

}  // namespace glumo::game
