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

    // Hides the buy panel, then the not-enough-gems panel.
    void satinalkapa();
    // The same, for the close buttons bound to this name.
    void hatsatinalkapa();
};

// satinalkapat's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<satinalkapat>) {
    using namespace fields;
    return std::make_tuple(Reference("satinalmenu", &satinalkapat::satinalmenu),
                           Reference("nogem", &satinalkapat::nogem));
}

}  // namespace glumo::game
