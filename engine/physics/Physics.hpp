#pragma once

#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/ContactTracker.hpp"
#include "engine/physics/LayerMatrix.hpp"

namespace glumo {

class BulletWorld;
class Collider;
class Component;
class GameObject;
class Log;
class PhysicsObject;
class Rigidbody;

// The physics world, on Bullet: one global gravity, the bodies and colliders of active objects,
// and contacts reported once when they begin. The engine runs Step and then DeliverContacts in
// every fixed step, after the FixedUpdates. A layer matrix says which colliders' layers meet;
// pairs whose layers do not meet never reach Bullet's narrowphase and never report.
class Physics {
public:
    // The pull before the game sets its own, in units per second squared along y.
    static constexpr float kDefaultGravityY = -9.81f;
    // Collision layers are 0 to kLayerCount - 1.
    static constexpr int kLayerCount = LayerMatrix::kLayerCount;

    explicit Physics(Log& log);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    [[nodiscard]] glm::vec3 gravity() const { return gravity_; }
    // Pulls every body that uses gravity from the next step on; non-finite values are refused.
    void SetGravity(const glm::vec3& gravity);

    // Whether colliders on layers a and b meet (either order); false for a layer out of range.
    [[nodiscard]] bool LayersMeet(int a, int b) const { return layers_.Meet(a, b); }
    // Lets the two layers meet or keeps them apart, both ways, from the next step on. A pair
    // that touches while its layers stop meeting is over; one that overlaps when they start
    // meeting begins then. Layers out of range are refused with a log line.
    void SetLayersMeet(int a, int b, bool meet);

    // How many colliders take part now.
    [[nodiscard]] std::size_t colliderCount() const { return colliders_.size(); }

private:
    // The engine steps the world in its frame and starts each scene load from open layers;
    // colliders and bodies join and leave as their objects come and go.
    friend class Engine;
    friend class Collider;
    friend class Rigidbody;

    // Every layer meets every other again, as at the start; each scene load begins from this.
    void ResetLayers();
    // Moves into the world what the transforms moved, steps it by dt seconds, writes the bodies
    // back to their transforms and records the contacts that began.
    void Step(float dt);
    // Right after Step: hands the recorded contacts to the components of both objects. Handlers
    // may move, deactivate or destroy objects.
    void DeliverContacts();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    PhysicsObject& ObjectFor(GameObject& object);
    PhysicsObject* FindObject(const GameObject& object) const;
    void DropIfEmpty(PhysicsObject& record);
    // Takes every record out of Bullet, to be built again before the next step.
    void RebuildAll();
    [[nodiscard]] Collider* FindCollider(ContactTracker::ColliderId id) const;
    // The collider's id while it takes part, else 0.
    [[nodiscard]] ContactTracker::ColliderId IdOf(const Collider& collider) const;
    void Deliver(const ContactTracker::Pair& pair);

    Log& log_;
    glm::vec3 gravity_{0.0f, kDefaultGravityY, 0.0f};
    LayerMatrix layers_;  // before the world, which filters by it
    std::unique_ptr<BulletWorld> world_;
    std::vector<std::unique_ptr<PhysicsObject>> objects_;  // in the order they joined
    // Records of objects that left, emptied, kept for the next ones to join.
    std::vector<std::unique_ptr<PhysicsObject>> spareObjects_;
    // The colliders taking part, by id: ids only grow, so joining appends.
    std::vector<std::pair<ContactTracker::ColliderId, Collider*>> colliders_;
    ContactTracker::ColliderId nextId_ = 1;
    ContactTracker tracker_;
    // Buffers kept from step to step, so that a steady step allocates nothing.
    std::vector<std::pair<Collider*, Collider*>> touchingColliders_;
    std::vector<ContactTracker::Pair> touching_;
    std::vector<ContactTracker::Pair> begun_;       // recorded by Step, delivered by DeliverContacts
    std::vector<ContactTracker::Pair> delivering_;  // the ones being delivered now
    std::vector<Component*> receivers_;             // the components a contact goes to
};

}  // namespace glumo
