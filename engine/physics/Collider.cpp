#include "engine/physics/Collider.hpp"

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace glumo {

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = gameObject().GetComponent<Rigidbody>();
    return body != nullptr && body->isActiveAndEnabled() ? body : nullptr;
}

bool Collider::CompareTag(std::string_view tag) const {
    return gameObject().CompareTag(tag);
}

void Collider::OnEnable() {
    engine().physics().Add(*this);
}

void Collider::OnDisable() {
    engine().physics().Remove(*this);
}

}  // namespace glumo
