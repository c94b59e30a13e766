#pragma once

#include <glm/gtc/quaternion.hpp>
#include <tuple>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"

namespace glumo::game {

class Karakter;

// Rolls the visible character model while the ball is on the road, and holds it in a fixed
// airborne pose otherwise.
class karakterani : public Component {
public:
    Karakter* k = nullptr;  // the character; its `zipladurum`. Set in the scene
    float dönme = 0.0f;     // degrees rolled about the model's own x axis per fixed step
    float s = 0.0f;         // 0 lets the model roll; 1 holds it in the airborne pose

    // The airborne pose: Euler angles (-40, 180, -180) degrees applied about z, then x, then y.
    // It is the same as -140 degrees about x.
    [[nodiscard]] static glm::quat AirbornePose();
    // Sets the model's world rotation to the airborne pose.
    void HoldAirbornePose();

    // Every fixed step: one roll step on the road, else the airborne pose.
    void FixedUpdate() override;
};

// karakterani's fields, declared once: the state dump, the wiring checks and the scene tests read them.
constexpr auto Fields(FieldsOf<karakterani>) {
    using namespace fields;
    return std::make_tuple(Reference("k", &karakterani::k), Value("dönme", &karakterani::dönme),
                           Value("s", &karakterani::s));
}

}  // namespace glumo::game
