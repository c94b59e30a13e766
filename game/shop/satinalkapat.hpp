#pragma once

#include "engine/core/Component.hpp"

namespace glumo {
class GameObject;
}

namespace glumo::game {

// Closes one buy panel together with the not-enough-gems panel: silent, nothing saved.
class satinalkapat : public Component {
public:
    GameObject* satinalmenu = nullptr;  // the buy panel this instance closes
    GameObject* nogem = nullptr;        // the not-enough-gems panel

    // Hides the buy panel, then the not-enough-gems panel.
    void satinalkapa();
    // The same, for the close buttons bound to this name.
    void hatsatinalkapa();
};

}  // namespace glumo::game
