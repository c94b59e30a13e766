/*
 * Eases or snaps an object to an offset from its target, axis by axis.
 */
#include "game/presentation/Follower.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

namespace glumo::game {

void Follower::Update() {
    if (target == nullptr) return;
    const glm::vec3 position = transform().position();
    const glm::vec3 goal = target->transform().position() + offset;
    const glm::vec3 wanted{x ? goal.x : position.x, y ? goal.y : position.y, z ? goal.z : position.z};
    if (damping > 0.0f) {
        // Capped at 1 so a long frame lands on the goal without overshooting; damping 5 over 0.1 s
        // covers half the distance.
        const float t = std::clamp(time().deltaTime() * damping, 0.0f, 1.0f);
        transform().SetPosition(position + (wanted - position) * t);
    } else {
        transform().SetPosition(wanted);
    }
}

}  // namespace glumo::game
