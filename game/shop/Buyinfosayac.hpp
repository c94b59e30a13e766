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

    void FixedUpdate() override;
};

// Buyinfosayac's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<Buyinfosayac>) {
    using namespace fields;
    return std::make_tuple(Reference("buyinfo", &Buyinfosayac::buyinfo), Value("i", &Buyinfosayac::i));
}

}  // namespace glumo::game
