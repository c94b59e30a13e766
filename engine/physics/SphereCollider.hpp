#pragma once

#include "engine/physics/Collider.hpp"

namespace glumo {

// A sphere collider: `radius` in object space, scaled by the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    [[nodiscard]] ColliderShape shape() const override { return ColliderShape::Sphere; }
};

}  // namespace glumo
