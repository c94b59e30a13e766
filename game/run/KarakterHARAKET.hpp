#pragma once

#include <cstdint>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo::game {

class Karakter;
class Swipe;

// The steering: keeps the character's lane and turns each reported swipe into a call on the
// character. Left and right change lane, up jumps, down pushes the ball to the ground.
class KarakterHARAKET : public Component {
public:
    std::int32_t durum = 1;          // lane index: 0 left (x -1.5), 1 middle (x 0), 2 right (x 1.5)
    Swipe* swipeControls = nullptr;  // the swipe detector; set in the scene
    Karakter* k = nullptr;           // the character; set in the scene

    // Says once if the scene left a reference unset; the steering then does nothing.
    void Start() override;
    // Every frame: left, right, up, down, tested in that order.
    void Update() override;
};

// KarakterHARAKET's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<KarakterHARAKET>) {
    using namespace fields;
    return std::make_tuple(Value("durum", &KarakterHARAKET::durum),
                           Required("swipeControls", &KarakterHARAKET::swipeControls),
                           Required("k", &KarakterHARAKET::k));
}

}  // namespace glumo::game
