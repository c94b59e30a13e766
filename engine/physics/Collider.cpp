/*
 * Has the physics world take the collider in and let it go as the component is enabled and
 * disabled, and answers questions about its object.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Services.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace glumo {

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    // A disabled body counts as none.
    return body != nullptr && body->isActiveAndEnabled() ? body : nullptr;
}

bool Collider::CompareTag(std::string_view tag) const {
    return gameObject().CompareTag(tag);
}

void Collider::OnEnable() {
    services().physics.Add(*this);
}

void Collider::OnDisable() {
    services().physics.Remove(*this);
}

}  // namespace glumo
