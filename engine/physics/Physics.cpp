#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/BulletWorld.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/PhysicsObject.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace glumo {

namespace {

// Hands a hook to every component of the object that is live when its turn comes. The list is
// taken first: a handler may add components, which wait for the next contact.
template <class Hook>
void SendToComponents(GameObject& receiver, Hook hook) {
    std::vector<Component*> components;
    components.reserve(receiver.components().size());
    for (const auto& component : receiver.components()) components.push_back(component.get());
    for (Component* component : components) {
        if (component->isActiveAndEnabled()) hook(*component);
    }
}

}  // namespace

Physics::Physics(Log& log) : log_(log), world_(std::make_unique<BulletWorld>()) {}

// The records take their Bullet objects out of the world before the world goes.
Physics::~Physics() {
    objects_.clear();
}

void Physics::SetGravity(const glm::vec3& gravity) {
    if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) {
        log_.Error("physics: gravity ({}, {}, {}) refused, not a finite number", gravity.x, gravity.y,
                   gravity.z);
        return;
    }
    gravity_ = gravity;
}

void Physics::Step(float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    for (const auto& record : objects_) record->SyncBeforeStep(gravity_);
    world_->Step(dt);
    for (const auto& record : objects_) record->SyncAfterStep();

    std::vector<ContactTracker::Pair> touching;
    for (const auto& [a, b] : world_->TouchingPairs()) {
        const auto ia = ids_.find(a);
        const auto ib = ids_.find(b);
        if (ia != ids_.end() && ib != ids_.end())
            touching.push_back(ContactTracker::MakePair(ia->second, ib->second));
    }
    const std::vector<ContactTracker::Pair> begun = tracker_.Update(std::move(touching));
    begun_.insert(begun_.end(), begun.begin(), begun.end());
}

void Physics::DeliverContacts() {
    std::vector<ContactTracker::Pair> pending;
    pending.swap(begun_);
    for (const ContactTracker::Pair& pair : pending) Deliver(pair);
}

// Both sides hear of it, the collider that joined first first. A side that a handler has taken
// out of play in the meantime (deactivated, disabled, destroyed) hears nothing.
void Physics::Deliver(const ContactTracker::Pair& pair) {
    Collider* a = FindCollider(pair.first);
    Collider* b = FindCollider(pair.second);
    if (a == nullptr || b == nullptr) return;
    if (a->isTrigger || b->isTrigger) {
        SendToComponents(a->gameObject(), [b](Component& c) { c.OnTriggerEnter(*b); });
        if (FindCollider(pair.first) == nullptr || FindCollider(pair.second) == nullptr) return;
        SendToComponents(b->gameObject(), [a](Component& c) { c.OnTriggerEnter(*a); });
        return;
    }
    Collision aSees(*b, b->attachedRigidbody());
    SendToComponents(a->gameObject(), [&aSees](Component& c) { c.OnCollisionEnter(aSees); });
    if (FindCollider(pair.first) == nullptr || FindCollider(pair.second) == nullptr) return;
    Collision bSees(*a, a->attachedRigidbody());
    SendToComponents(b->gameObject(), [&bSees](Component& c) { c.OnCollisionEnter(bSees); });
}

void Physics::Add(Collider& collider) {
    if (ids_.contains(&collider)) return;
    const ContactTracker::ColliderId id = nextId_++;
    ids_.emplace(&collider, id);
    colliders_.emplace(id, &collider);
    ObjectFor(collider.gameObject()).AddCollider(collider);
}

void Physics::Remove(Collider& collider) {
    const auto found = ids_.find(&collider);
    if (found == ids_.end()) return;
    colliders_.erase(found->second);
    ids_.erase(found);
    if (PhysicsObject* record = FindObject(collider.gameObject())) {
        record->RemoveCollider(collider);
        DropIfEmpty(*record);
    }
}

void Physics::Add(Rigidbody& body) {
    PhysicsObject& record = ObjectFor(body.gameObject());
    if (record.body() != nullptr && record.body() != &body) {
        log_.Error("physics: \"{}\" has a second Rigidbody; it is ignored", body.gameObject().name());
        return;
    }
    record.SetBody(&body);
}

void Physics::Remove(Rigidbody& body) {
    PhysicsObject* record = FindObject(body.gameObject());
    if (record == nullptr || record->body() != &body) return;
    record->SetBody(nullptr);
    DropIfEmpty(*record);
}

PhysicsObject& Physics::ObjectFor(GameObject& object) {
    if (PhysicsObject* found = FindObject(object)) return *found;
    objects_.push_back(std::make_unique<PhysicsObject>(object, world_->world(), log_));
    return *objects_.back();
}

PhysicsObject* Physics::FindObject(const GameObject& object) const {
    for (const auto& record : objects_) {
        if (&record->object() == &object) return record.get();
    }
    return nullptr;
}

void Physics::DropIfEmpty(PhysicsObject& record) {
    if (!record.empty()) return;
    std::erase_if(objects_,
                  [&record](const std::unique_ptr<PhysicsObject>& r) { return r.get() == &record; });
}

Collider* Physics::FindCollider(ContactTracker::ColliderId id) const {
    const auto found = colliders_.find(id);
    return found != colliders_.end() ? found->second : nullptr;
}

}  // namespace glumo
