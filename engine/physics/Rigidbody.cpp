/*
 * Takes the game's requests to a body and holds them until the next physics step. Nothing here
 * touches Bullet: PhysicsObject reads the stored values before the step and writes the velocity
 * back after it. Non-finite input is logged and dropped, leaving the old value.
 */
#include "engine/physics/Rigidbody.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Services.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Physics.hpp"

namespace glumo {

namespace {

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (!Finite(velocity)) {
        log().Error("Rigidbody of \"{}\": velocity ({}, {}, {}) refused, not a finite number",
                    gameObject().name(), velocity.x, velocity.y, velocity.z);
        return;
    }
    velocity_ = velocity;
}

void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass)) {
        log().Error("Rigidbody of \"{}\": mass {} refused, not a finite number", gameObject().name(), mass);
        return;
    }
    // Too small a mass is raised, not refused; Bullet would take 0 as immovable.
    mass_ = mass < kMinimumMass ? kMinimumMass : mass;
}

void Rigidbody::AddForce(const glm::vec3& force) {
    if (!Finite(force)) {
        log().Error("Rigidbody of \"{}\": force ({}, {}, {}) refused, not a finite number",
                    gameObject().name(), force.x, force.y, force.z);
        return;
    }
    // Forces add up until SyncAfterStep clears them.
    force_ += force;
}

glm::vec3 Rigidbody::position() const {
    // A pending move already counts as the position, before the transform has it.
    return hasMoveTarget_ ? moveTarget_ : transform().position();
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (!Finite(position)) {
        log().Error("Rigidbody of \"{}\": move to ({}, {}, {}) refused, not a finite number",
                    gameObject().name(), position.x, position.y, position.z);
        return;
    }
    // A second call before the step replaces the first.
    moveTarget_ = position;
    hasMoveTarget_ = true;
}

void Rigidbody::OnEnable() {
    services().physics.Add(*this);
}

void Rigidbody::OnDisable() {
    services().physics.Remove(*this);
}

}  // namespace glumo
