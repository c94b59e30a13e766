/*
 * Registers canvases with the UI system for their lifetime and fits each to the window. Fit first
 * refuses a setup it cannot lay out, then takes the scale from ScaleFactorFor and sizes the rect
 * in canvas units, so that size times scale gives the window.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Services.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace glumo {

void Canvas::Awake() {
    services().ui.Add(*this);
}

void Canvas::OnDestroy() {
    services().ui.Remove(*this);
}

float Canvas::ScaleFactorFor(glm::vec2 screenSize) const {
    const glm::vec2 reference = referenceResolution;
    // Written as a negated test so that NaN sizes also fall back to 1.
    if (!(reference.x > 0.0f && reference.y > 0.0f && screenSize.x > 0.0f && screenSize.y > 0.0f))
        return 1.0f;
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::min(screenSize.x / reference.x, screenSize.y / reference.y);
    // Blending in log space keeps the result symmetric: twice as wide and half as high is 1.
    const float logWidth = std::log2(screenSize.x / reference.x);
    const float logHeight = std::log2(screenSize.y / reference.y);
    const float match = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.0f;
    // At 2160 x 960 against 1080 x 1920 the logs are 1 and -1; a match of 0.5 blends them to 0,
    // and exp2 gives 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

bool Canvas::Fit(glm::vec2 screenSize) {
    auto* rect = gameObject().GetComponent<RectTransform>();
    const char* problem = nullptr;
    if (rect == nullptr) problem = "has no RectTransform";
    if (gameObject().parent() != nullptr) problem = "is not at the root";
    if (!(referenceResolution.x > 0.0f && referenceResolution.y > 0.0f))
        problem = "has no reference resolution";
    if (problem != nullptr) {
        if (!reported_)
            log().Error("canvas '{}' {}; its widgets are not laid out", gameObject().name(), problem);
        reported_ = true;
        return false;
    }
    const float scale = ScaleFactorFor(screenSize);
    transform().localScale = glm::vec3(scale, scale, 1.0f);
    transform().localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect->SetPivot(glm::vec2(0.5f));
    // At 540 x 960 against 1080 x 1920 the scale is 0.5, the size 1080 x 1920 and the centre (270,
    // 480).
    rect->SetSizeDelta(screenSize / scale);
    rect->SetAnchoredPosition(screenSize * 0.5f);
    return true;
}

}  // namespace glumo
