#pragma once

#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo {
class GameObject;
}

namespace glumo::game {

// Closes one buy panel together with the not-enough-gems panel: silent, nothing saved.
class satinalkapat : public Component {
public:
    GameObject* satinalmenu = nullptr;  // the buy panel this instance closes
    GameObject* nogem = nullptr;        // the not-enough-gems panel

    // The fields above, declared once: the state dump, the wiring checks and the scene tests read them.
    static constexpr auto Fields() {
        using namespace fields;
        return std::tuple{Reference("satinalmenu", &satinalkapat::satinalmenu),
                          Reference("nogem", &satinalkapat::nogem)};
    }

    // Hides the buy panel, then the not-enough-gems panel.
    void satinalkapa();
    // The same, for the close buttons bound to this name.
    void hatsatinalkapa();
};

}  // namespace glumo::game
