// The tweens whose targets live in render/ and physics/, kept apart from the rest of the manager.
#include <cmath>
#include <string>

#include "engine/core/Weak.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/render/Material.hpp"
#include "engine/tween/TweenMaker.hpp"

namespace glumo {

Tween TweenMaker::Color(Material& target, std::string_view property, const glm::vec4& to, float duration) {
    const glm::vec4 from = target.GetColor(property);
    Weak<Material> material(&target);
    return Add(
        [material, name = std::string(property), from, to](float t) {
            Material* m = material.get();
            if (m == nullptr) return false;
            m->SetColor(name, glm::mix(from, to, t));
            return true;
        },
        duration, Ease::OutQuad);
}

Tween TweenMaker::Color(Material& target, const glm::vec4& to, float duration) {
    return Color(target, Material::kMainColor, to, duration);
}

Tween TweenMaker::MoveBody(Rigidbody& target, const glm::vec3& to, float duration, bool snapping) {
    const glm::vec3 from = target.position();
    Weak<Rigidbody> body(&target);
    return Add(
        [body, from, to, snapping](float t) {
            Rigidbody* b = body.get();
            if (b == nullptr) return false;
            const glm::vec3 value = glm::mix(from, to, t);
            b->MovePosition(snapping ? glm::round(value) : value);
            return true;
        },
        duration, Ease::OutQuad);
}

Tween TweenMaker::MoveBody(Rigidbody& target, Axis axis, float to, float duration, bool snapping) {
    const int i = static_cast<int>(axis);
    const float from = target.position()[i];
    Weak<Rigidbody> body(&target);
    return Add(
        [body, i, from, to, snapping](float t) {
            Rigidbody* b = body.get();
            if (b == nullptr) return false;
            glm::vec3 position = b->position();
            const float value = glm::mix(from, to, t);
            position[i] = snapping ? std::round(value) : value;
            b->MovePosition(position);
            return true;
        },
        duration, Ease::OutQuad);
}

}  // namespace glumo
