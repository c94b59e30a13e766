#pragma once

#include <string>

#include "engine/core/Component.hpp"

namespace glumo::game {

class Paused;

// Reads the sound switch once when the run scene starts, switches the run's sound objects to
// match and keeps the value in `kontrol` for the character and the run controller.
class musicCHECK : public Component {
public:
    std::string kontrol;       // the sound switch read at scene start: "on", "off" or ""
    Paused* sesler = nullptr;  // the component whose sound objects are switched

    // Reads "music"; "on" turns the sound objects on, "off" turns them off, anything else leaves them.
    void Start() override;
};

}  // namespace glumo::game
