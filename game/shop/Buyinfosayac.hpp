#pragma once

#include <cstdint>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo {
class GameObject;
}

namespace glumo::game {

// Hides an information object by itself on the 40th fixed step it has been seen showing; a new
// showing counts from 0 again. What shows it is up to the scene.
class Buyinfosayac : public Component {
public:
    static constexpr std::int32_t kSteps = 40;

    GameObject* buyinfo = nullptr;  // the information object
    std::int32_t i = 0;             // fixed steps it has been showing

    // The fields above, declared once: the state dump, the wiring checks and the scene tests read them.
    static constexpr auto Fields() {
        using namespace fields;
        return std::tuple{Reference("buyinfo", &Buyinfosayac::buyinfo), Value("i", &Buyinfosayac::i)};
    }

    void FixedUpdate() override;
};

}  // namespace glumo::game
