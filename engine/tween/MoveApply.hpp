#pragma once

// Internal to engine/tween.

#include <cmath>
#include <glm/glm.hpp>

#include "engine/tween/TweenApply.hpp"
#include "engine/tween/TweenMaker.hpp"

namespace glumo {

// What a move applies to anything with a position(), so a transform and a body move alike:
// `find` gives the target (nullptr once it is gone), `put` writes its new position.
template <class Find, class Put>
TweenApply MoveApply(Find find, Put put, const glm::vec3& from, const glm::vec3& to, bool snapping) {
    return [find, put, from, to, snapping](float t) {
        auto* target = find();
        if (target == nullptr) return false;
        const glm::vec3 value = glm::mix(from, to, t);
        put(*target, snapping ? glm::round(value) : value);
        return true;
    };
}

// The same along one axis, from where `start` has it; the other two stay as the target has them
// at each step.
template <class Find, class Put>
TweenApply MoveApply(Find find, Put put, Axis axis, const glm::vec3& start, float to, bool snapping) {
    const int i = static_cast<int>(axis);
    return [find, put, i, from = start[i], to, snapping](float t) {
        auto* target = find();
        if (target == nullptr) return false;
        glm::vec3 position = target->position();
        const float value = glm::mix(from, to, t);
        position[i] = snapping ? std::round(value) : value;
        put(*target, position);
        return true;
    };
}

}  // namespace glumo
