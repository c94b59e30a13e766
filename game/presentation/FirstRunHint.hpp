#pragma once

#include "engine/core/Component.hpp"

namespace glumo {
class GameObject;
}

namespace glumo::game {

class Swipe;

// The hint a new player on the desktop sees over the road in the first run: shown at the start of
// the run when the application asks for hints, gone after the first swipe, which also tells the
// application that hints are no longer wanted. It never stops the run, and goes with its end: once
// the game-over screen is up it is hidden (still wanted for the next run, as no swipe was seen).
class FirstRunHint : public Component {
public:
    Swipe* swipe = nullptr;          // the run's swipe detector; set up in the scene
    GameObject* hint = nullptr;      // what shows the hint; set up in the scene, hidden
    GameObject* gameOver = nullptr;  // the game-over screen; set up in the scene

    void Start() override;
    void Update() override;
};

}  // namespace glumo::game
