#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.hpp"

namespace glumo {

class RectTransform;

// The base of every drawn widget: a colour, and whether touches can land on it. It fills the
// RectTransform of its object. A touch lands on the topmost raycast target under it, and goes to
// the nearest button on that object or above it; so a target without a button blocks the ones below.
class Graphic : public Component {
public:
    using FamilyRoot = Graphic;
    static constexpr ComponentFamily kFamily = ComponentFamily::Graphic;

    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    // The RectTransform on the same object; nullptr when it has none (then nothing is drawn).
    [[nodiscard]] RectTransform* rectTransform() const;

protected:
    Graphic() = default;
    Graphic(const Graphic& other) = default;
};

}  // namespace glumo
