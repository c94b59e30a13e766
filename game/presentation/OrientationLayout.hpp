#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

namespace glumo {
class RectTransform;
}

namespace glumo::game {

// Places one group of widgets by the shape of its canvas: one way when the screen stands
// (portrait, as on a phone), another when it lies (a desktop window), so a screen laid out for
// a phone still reads in a wide window. Checked every frame; applied when the shape changes.
class OrientationLayout : public Component {
public:
    // Where the group sits in its parent, and at what scale.
    struct Placement {
        glm::vec2 anchor{0.5f};
        glm::vec2 pivot{0.5f};
        glm::vec2 position{0.0f};
        float scale = 1.0f;
    };

    RectTransform* group = nullptr;   // the widgets to place; set up in the scene
    RectTransform* canvas = nullptr;  // whose shape decides; set up in the scene
    Placement portrait;
    Placement landscape;

    void Start() override;
    void LateUpdate() override;

private:
    void Apply(bool wide);

    int applied_ = -1;  // 0 portrait, 1 landscape, -1 not yet
};

}  // namespace glumo::game
