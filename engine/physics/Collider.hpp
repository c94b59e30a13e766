#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string_view>

#include "engine/core/Component.hpp"

namespace glumo {

class Rigidbody;

enum class ColliderShape { Box, Sphere };

// A collision shape on its object, centred at `center` in object space and scaled with the
// object's world scale. A trigger only reports contacts; a solid collider also stops bodies.
// It takes part while it is enabled on an active object; changes to its fields apply at the
// next physics step. Contact handlers tell colliders apart by their object's tag.
class Collider : public Component {
public:
    // Reports contacts without stopping anything.
    bool isTrigger = false;
    // The collision layer, 0 to Physics::kLayerCount - 1. Two colliders meet only when the
    // physics world's layer matrix lets their layers meet; every layer meets every other until
    // the scene says otherwise. A layer out of range counts as 0 (logged).
    int layer = 0;
    // The shape's centre in object space, before the object's scale.
    glm::vec3 center{0.0f};
    // Surface values for the solver, 0 to 1; 0 (no friction, no bounce) is what the game expects.
    // A body takes them from its first solid collider.
    float friction = 0.0f;
    float bounciness = 0.0f;

    ~Collider() override = default;

    [[nodiscard]] virtual ColliderShape shape() const = 0;
    // The body this collider belongs to: a live Rigidbody on its own object, else nullptr.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    // Whether the collider's object carries the tag.
    [[nodiscard]] bool CompareTag(std::string_view tag) const;

    // Joins and leaves the physics world with the component's life.
    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider() = default;
    Collider(const Collider&) = default;

private:
    friend class Physics;
    // The id the physics world gave it while it takes part; a copy carries the original's,
    // which the world does not take for its own.
    std::uint64_t worldId_ = 0;
};

}  // namespace glumo
