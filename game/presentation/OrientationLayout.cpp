/*
 * Places a widget group according to the canvas's shape, doing the work again only when the canvas
 * size changes.
 */
#include "game/presentation/OrientationLayout.hpp"

#include <algorithm>
#include <glm/vec3.hpp>

#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"

namespace glumo::game {

void OrientationLayout::Start() {
    LateUpdate();
}

void OrientationLayout::LateUpdate() {
    if (group == nullptr || canvas == nullptr) return;
    const glm::vec2 size = canvas->rect().size;
    if (size != appliedFor_) Apply(size);
}

void OrientationLayout::Apply(glm::vec2 canvasSize) {
    // A square canvas counts as portrait.
    const Placement& place = canvasSize.x > canvasSize.y ? landscape : portrait;
    float scale = place.scale;
    const float width = group->sizeDelta().x;
    // The share can only reduce the scale: 0.9 of a 1000-wide canvas for a 1200-wide group caps it
    // at 0.75.
    if (place.widthShare > 0.0f && width > 0.0f)
        scale = std::min(scale, place.widthShare * canvasSize.x / width);
    group->SetAnchors(place.anchor, place.anchor);
    group->SetPivot(place.pivot);
    group->SetAnchoredPosition(place.position);
    group->transform().localScale = glm::vec3(scale, scale, 1.0f);
    appliedFor_ = canvasSize;
}

}  // namespace glumo::game
