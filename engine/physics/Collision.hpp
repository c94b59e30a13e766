#pragma once

#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"

namespace glumo {

class Rigidbody;

// A solid contact that began, as one side sees it: the other collider, its object and its body.
// Valid only during the OnCollisionEnter call that receives it.
class Collision {
public:
    // The other side of the contact; rigidbody is nullptr when it has none.
    Collision(Collider& collider, Rigidbody* rigidbody) : collider_(collider), rigidbody_(rigidbody) {}

    // The other collider's object: compare its tag.
    [[nodiscard]] GameObject& gameObject() const { return collider_.gameObject(); }
    // The other collider's body, or nullptr.
    [[nodiscard]] Rigidbody* rigidbody() const { return rigidbody_; }

private:
    Collider& collider_;
    Rigidbody* rigidbody_;
};

}  // namespace glumo
