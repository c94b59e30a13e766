#include "game/common/RefusalShake.hpp"

#include "engine/tween/OwnedTweens.hpp"

namespace glumo::game {

void RefusalShake::Start(OwnedTweens tweens, Transform& target) {
    tweens.ShakeScale(target, kSeconds, kStrength, kFullShake);
}

}  // namespace glumo::game
