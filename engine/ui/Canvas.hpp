#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.hpp"

namespace glumo {

class RectTransform;

// The root of a screen of widgets. Laid out for a reference resolution (portrait) and scaled to the
// window: either the scale blends the width and height ratios by matchWidthOrHeight (0: width
// decides, 1: height decides), or, expanding, it takes the smaller ratio, so the whole reference
// rectangle fits in any window shape and the canvas grows beyond it on the longer side. It sits on a root
// object with a RectTransform, which it sizes and places so that world space under it is window pixels.
// Canvases draw in sortingOrder, lowest first.
class Canvas : public Component {
public:
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.0f;
    int sortingOrder = 0;

    void Awake() override;
    void OnDestroy() override;

    // Window pixels per canvas unit for that window size.
    [[nodiscard]] float ScaleFactorFor(glm::vec2 screenSize) const;
    // Layout side: fits the canvas to the window; false (logged once) when it cannot.
    bool Fit(glm::vec2 screenSize);

private:
    bool reported_ = false;
};

}  // namespace glumo
