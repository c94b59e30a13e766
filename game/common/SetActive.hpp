#pragma once

#include "engine/core/GameObject.hpp"

namespace glumo::game {

// Shows or hides an object the scene may have left unset: the game's panels, buttons and sound
// objects are references a scene wires, and a missing one must not end the game.
inline void SetActive(GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace glumo::game
