#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/ContactTracker.hpp"

namespace glumo {

class BulletWorld;
class Collider;
class GameObject;
class Log;
class PhysicsObject;
class Rigidbody;

// The physics world, on Bullet: one global gravity, the bodies and colliders of active objects,
// and contacts reported once when they begin. The engine runs Step and then DeliverContacts in
// every fixed step, after the FixedUpdates.
class Physics {
public:
    // The pull before the game sets its own, in units per second squared along y.
    static constexpr float kDefaultGravityY = -9.81f;

    explicit Physics(Log& log);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    [[nodiscard]] glm::vec3 gravity() const { return gravity_; }
    // Pulls every body that uses gravity from the next step on; non-finite values are refused.
    void SetGravity(const glm::vec3& gravity);

    // Engine side: moves into the world what the transforms moved, steps it by dt seconds,
    // writes the bodies back to their transforms and records the contacts that began.
    void Step(float dt);
    // Engine side, right after Step: hands the recorded contacts to the components of both
    // objects. Handlers may move, deactivate or destroy objects.
    void DeliverContacts();

    // How many colliders take part now.
    [[nodiscard]] std::size_t colliderCount() const { return ids_.size(); }

private:
    friend class Collider;
    friend class Rigidbody;
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    PhysicsObject& ObjectFor(GameObject& object);
    PhysicsObject* FindObject(const GameObject& object) const;
    void DropIfEmpty(PhysicsObject& record);
    [[nodiscard]] Collider* FindCollider(ContactTracker::ColliderId id) const;
    void Deliver(const ContactTracker::Pair& pair);

    Log& log_;
    glm::vec3 gravity_{0.0f, kDefaultGravityY, 0.0f};
    std::unique_ptr<BulletWorld> world_;
    std::vector<std::unique_ptr<PhysicsObject>> objects_;  // in the order they joined
    std::unordered_map<const Collider*, ContactTracker::ColliderId> ids_;
    std::unordered_map<ContactTracker::ColliderId, Collider*> colliders_;
    ContactTracker::ColliderId nextId_ = 1;
    ContactTracker tracker_;
    std::vector<ContactTracker::Pair> begun_;  // recorded by Step, delivered by DeliverContacts
};

}  // namespace glumo
