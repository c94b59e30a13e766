#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

namespace glumo {
class RectTransform;
}

namespace glumo::game {

// Places one group of widgets by the shape of its canvas: one way when the screen stands
// (portrait, as on a phone), another when it lies (a desktop window), so a screen laid out for
// a phone still reads in a wide window. Checked every frame; applied when the canvas's size changes.
class OrientationLayout : public Component {
public:
    // Where the group sits in its parent, and at what scale.
    struct Placement {
        glm::vec2 anchor{0.5f};
        glm::vec2 pivot{0.5f};
        glm::vec2 position{0.0f};
        float scale = 1.0f;
        // At most this share of the canvas's width (0: no limit): the scale shrinks to fit it.
        float widthShare = 0.0f;
    };

    RectTransform* group = nullptr;   // the widgets to place; set up in the scene
    RectTransform* canvas = nullptr;  // whose shape decides; set up in the scene
    Placement portrait;
    Placement landscape;

    void Start() override;
    void LateUpdate() override;

private:
    void Apply(glm::vec2 canvasSize);

    glm::vec2 appliedFor_{-1.0f};  // the canvas size the placement was made for
};

}  // namespace glumo::game
