#include "game/presentation/OrientationLayout.hpp"

#include <glm/vec3.hpp>

#include "engine/core/Transform.hpp"
#include "engine/ui/RectTransform.hpp"

namespace glumo::game {

void OrientationLayout::Start() { LateUpdate(); }

void OrientationLayout::LateUpdate() {
    if (group == nullptr || canvas == nullptr) return;
    const glm::vec2 size = canvas->rect().size;
    const bool wide = size.x > size.y;
    if (applied_ != static_cast<int>(wide)) Apply(wide);
}

void OrientationLayout::Apply(bool wide) {
    const Placement& place = wide ? landscape : portrait;
    group->SetAnchors(place.anchor, place.anchor);
    group->SetPivot(place.pivot);
    group->SetAnchoredPosition(place.position);
    group->transform().localScale = glm::vec3(place.scale, place.scale, 1.0f);
    applied_ = static_cast<int>(wide);
}

}  // namespace glumo::game
