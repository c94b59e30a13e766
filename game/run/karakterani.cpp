#include "game/run/karakterani.hpp"

#include <glm/trigonometric.hpp>

#include "engine/core/GameObject.hpp"
#include "game/run/Karakter.hpp"

namespace glumo::game {

glm::quat karakterani::AirbornePose() {
    // Built by hand: the order (z, then x, then y) is part of the pose, whatever order a generic
    // Euler conversion uses.
    const glm::quat aboutX = glm::angleAxis(glm::radians(-40.0f), glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat aboutY = glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat aboutZ = glm::angleAxis(glm::radians(-180.0f), glm::vec3(0.0f, 0.0f, 1.0f));
    return aboutY * aboutX * aboutZ;
}

void karakterani::HoldAirbornePose() {
    // From identity, turned about the model's own axes: the pose itself, in world terms.
    transform().SetRotation(AirbornePose());
}

void karakterani::FixedUpdate() {
    if (k != nullptr && k->zipladurum == 1 && s == 0.0f) {
        transform().Rotate(glm::vec3(dönme, 0.0f, 0.0f), Space::Self);
    } else {
        HoldAirbornePose();
    }
}

}  // namespace glumo::game
