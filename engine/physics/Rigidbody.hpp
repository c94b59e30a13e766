#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.hpp"

namespace glumo {

class PhysicsObject;

// A physics body on its object. Bullet moves it under gravity, forces and contacts with solid
// colliders, and after each step its position is written back to the transform; moving the
// transform (or MovePosition) moves the body before the next step, keeping its velocity. Its
// shape is made of the solid colliders of its own object. The solver never turns it, and gives it
// no friction unless its colliders ask for some.
class Rigidbody : public Component {
public:
    // A body keeps at least this mass: in Bullet a mass of 0 would make it static.
    static constexpr float kMinimumMass = 1e-7f;

    // Metres per second, as of the last physics step or the last SetVelocity.
    [[nodiscard]] glm::vec3 velocity() const { return velocity_; }
    // Replaces the velocity from the next step on; a non-finite value is refused with a log line.
    void SetVelocity(const glm::vec3& velocity);
    [[nodiscard]] float mass() const { return mass_; }
    // Values below kMinimumMass, 0 included, become kMinimumMass; a non-finite value is refused.
    void SetMass(float mass);
    [[nodiscard]] bool useGravity() const { return useGravity_; }
    // Whether the world's gravity pulls this body.
    void SetUseGravity(bool use) { useGravity_ = use; }
    [[nodiscard]] bool isKinematic() const { return kinematic_; }
    // A kinematic body moves only with its transform or MovePosition: no gravity, force or push.
    void SetKinematic(bool kinematic) { kinematic_ = kinematic; }
    // Axes on which the solver never moves the body (contacts, gravity, velocity); moves through
    // the transform or MovePosition still place it anywhere. None by default.
    void SetFreezePosition(glm::bvec3 axes) { freezePosition_ = axes; }

    // Adds a force for the next physics step (the default force mode): over that step the
    // velocity changes by force × step ÷ mass. A non-finite force is refused with a log line.
    void AddForce(const glm::vec3& force);
    // The target of a pending MovePosition, else the object's world position.
    [[nodiscard]] glm::vec3 position() const;
    // Puts the body at a world position at the next physics step, keeping its velocity.
    void MovePosition(const glm::vec3& position);

    // Joins and leaves the physics world with the component's life.
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsObject;  // reads and writes the state around each step

    glm::vec3 velocity_{0.0f};
    glm::vec3 force_{0.0f};  // gathered until the next step
    glm::vec3 moveTarget_{0.0f};
    bool hasMoveTarget_ = false;
    float mass_ = 1.0f;
    bool useGravity_ = true;
    bool kinematic_ = false;
    glm::bvec3 freezePosition_{false};
};

}  // namespace glumo
