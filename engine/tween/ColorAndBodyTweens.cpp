// The tweens whose targets live in render/ and physics/, kept apart from the other makers.
#include <string>

#include "engine/core/Weak.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Material.hpp"
#include "engine/tween/MoveApply.hpp"
#include "engine/tween/TweenMaker.hpp"

namespace glumo {

namespace {

// Holds the body weakly, so a tween never keeps it alive; once it is gone the finder returns null
// and MoveApply's step reports false.
auto Alive(Rigidbody& target) {
    return [body = Weak<Rigidbody>(&target)] { return body.get(); };
}

void MoveThroughBody(Rigidbody& target, const glm::vec3& position) {
    target.MovePosition(position);
}

}  // namespace

Tween TweenMaker::Color(Material& target, std::string_view property, const glm::vec4& to, float duration) {
    // The start is read once, here, so a colour set on the material while the tween runs is
    // overwritten at its next step.
    const glm::vec4 from = target.GetColor(property);
    Weak<Material> material(&target);
    return Add(
        [material, name = std::string(property), from, to](float t) {
            Material* m = material.get();
            if (m == nullptr) return false;
            // The mix is not clamped: with OutBack, a channel going from 0 to 1 gets 1.05 at
            // progress 1.05.
            m->SetColor(name, glm::mix(from, to, t));
            return true;
        },
        duration);
}

Tween TweenMaker::Color(Material& target, const glm::vec4& to, float duration) {
    return Color(target, Material::kMainColor, to, duration);
}

Tween TweenMaker::MoveBody(Rigidbody& target, const glm::vec3& to, float duration, bool snapping) {
    // Snapping rounds the end too: a move to x = 5.4 finishes at 5.
    return Add(MoveApply(Alive(target), MoveThroughBody, target.position(), to, snapping), duration);
}

Tween TweenMaker::MoveBody(Rigidbody& target, Axis axis, float to, float duration, bool snapping) {
    return Add(MoveApply(Alive(target), MoveThroughBody, axis, target.position(), to, snapping), duration);
}

}  // namespace glumo
