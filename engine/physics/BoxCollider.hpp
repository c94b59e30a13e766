#pragma once

#include <glm/vec3.hpp>

#include "engine/physics/Collider.hpp"

namespace glumo {

// A box collider: `size` is the full edge lengths in object space, before the object's scale.
class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

    [[nodiscard]] ColliderShape shape() const override { return ColliderShape::Box; }
};

}  // namespace glumo
