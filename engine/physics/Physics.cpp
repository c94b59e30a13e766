#include "engine/physics/Physics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Services.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/BulletWorld.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/PhysicsObject.hpp"
#include "engine/physics/Rigidbody.hpp"

namespace glumo {

// Defined with its service rather than with Component, so that engine/core never includes the
// folders built on it.
Physics& Component::physics() const {
    return services().physics;
}

namespace {

// Hands a hook to every component of the object that is live when its turn comes. The list is
// taken first, into `components`: a handler may add components, which wait for the next contact.
template <class Hook>
void SendToComponents(GameObject& receiver, std::vector<Component*>& components, Hook hook) {
    components.clear();
    for (const auto& component : receiver.components()) components.push_back(component.get());
    for (Component* component : components) {
        if (component->isActiveAndEnabled()) hook(*component);
    }
}

// Puts an out-of-range layer in layer 0, as LayerMatrix::Bit does; given the raw number,
// LayerMatrix::Meet would answer false for every partner.
int CleanLayer(int layer) {
    return LayerMatrix::Valid(layer) ? layer : 0;
}

}  // namespace

// The world's pair filter keeps a reference to layers_, so later changes to the matrix reach it
// without being handed over again.
Physics::Physics(Log& log) : log_(log), world_(std::make_unique<BulletWorld>(layers_)) {
    touchingColliders_.reserve(ContactTracker::kReservedPairs);
    touching_.reserve(ContactTracker::kReservedPairs);
    begun_.reserve(ContactTracker::kReservedPairs);
    delivering_.reserve(ContactTracker::kReservedPairs);
}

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

void Physics::SetLayersMeet(int a, int b, bool meet) {
    if (!LayerMatrix::Valid(a) || !LayerMatrix::Valid(b)) {
        log_.Error("physics: layers {} and {} refused, layers are 0 to {}", a, b, kLayerCount - 1);
        return;
    }
    // Rebuilding touches every record, so it runs only when the matrix really changed.
    if (layers_.Set(a, b, meet)) RebuildAll();
}

void Physics::ResetLayers() {
    if (layers_ == LayerMatrix{}) return;
    layers_.Reset();
    RebuildAll();
}

// Bullet's pair cache only asks the filter about pairs that begin to overlap: joining the world
// anew puts every pair before it again.
void Physics::RebuildAll() {
    for (const auto& record : objects_) record->Rebuild();
}

void Physics::Step(float dt) {
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;
    for (const auto& record : objects_) record->SyncBeforeStep(gravity_);
    world_->Step(dt);
    for (const auto& record : objects_) {
        if (record->body() != nullptr) record->SyncAfterStep();  // nothing to write back without one
    }

    world_->TouchingPairs(touchingColliders_);
    touching_.clear();
    for (const auto& [a, b] : touchingColliders_) {
        // A body made of colliders on several layers meets what any of them meets; each
        // collider still reports only what its own layer meets.
        if (!layers_.Meet(CleanLayer(a->layer), CleanLayer(b->layer))) continue;
        const ContactTracker::ColliderId ia = IdOf(*a);
        const ContactTracker::ColliderId ib = IdOf(*b);
        if (ia != 0 && ib != 0) touching_.push_back(ContactTracker::MakePair(ia, ib));
    }
    const std::vector<ContactTracker::Pair>& begun = tracker_.Update(touching_);
    begun_.insert(begun_.end(), begun.begin(), begun.end());
}

void Physics::DeliverContacts() {
    // begun_ receives the emptied buffer, so contacts queued from here on wait for the next call,
    // and both buffers keep their storage.
    delivering_.swap(begun_);
    for (const ContactTracker::Pair& pair : delivering_) Deliver(pair);
    delivering_.clear();
}

// Both sides hear of it, the collider that joined first first. A side that a handler has taken
// out of play in the meantime (deactivated, disabled, destroyed) hears nothing.
void Physics::Deliver(const ContactTracker::Pair& pair) {
    Collider* a = FindCollider(pair.first);
    Collider* b = FindCollider(pair.second);
    if (a == nullptr || b == nullptr) return;
    // One trigger is enough to make the contact a trigger contact for both sides.
    if (a->isTrigger || b->isTrigger) {
        SendToComponents(a->gameObject(), receivers_, [b](Component& c) { c.OnTriggerEnter(*b); });
        // The first side's handlers may have removed either collider, so both ids are looked up
        // again before the pointers are used. A collider that was disabled and enabled again has a
        // new id and is not found either.
        if (FindCollider(pair.first) == nullptr || FindCollider(pair.second) == nullptr) return;
        SendToComponents(b->gameObject(), receivers_, [a](Component& c) { c.OnTriggerEnter(*a); });
        return;
    }
    Collision aSees(*b, b->attachedRigidbody());
    SendToComponents(a->gameObject(), receivers_, [&aSees](Component& c) { c.OnCollisionEnter(aSees); });
    if (FindCollider(pair.first) == nullptr || FindCollider(pair.second) == nullptr) return;
    // The body is looked up only now, because the handlers just run may have disabled it.
    Collision bSees(*a, a->attachedRigidbody());
    SendToComponents(b->gameObject(), receivers_, [&bSees](Component& c) { c.OnCollisionEnter(bSees); });
}

void Physics::Add(Collider& collider) {
    // A second Add of the same collider does nothing. A copy that carries the original's id reads
    // as 0 here and joins under its own.
    if (IdOf(collider) != 0) return;
    const ContactTracker::ColliderId id = nextId_++;
    collider.worldId_ = id;
    // Ids only grow, so appending keeps colliders_ sorted by id, which the binary searches rely
    // on.
    colliders_.emplace_back(id, &collider);
    ObjectFor(collider.gameObject()).AddCollider(collider);
}

void Physics::Remove(Collider& collider) {
    const ContactTracker::ColliderId id = IdOf(collider);
    if (id == 0) return;
    // The entry is sure to exist, since IdOf has just found it; erasing in place keeps the order.
    colliders_.erase(std::lower_bound(colliders_.begin(), colliders_.end(), std::pair{id, &collider}));
    collider.worldId_ = 0;
    if (PhysicsObject* record = FindObject(collider.gameObject())) {
        record->RemoveCollider(collider);
        DropIfEmpty(*record);
    }
}

void Physics::Add(Rigidbody& body) {
    PhysicsObject& record = ObjectFor(body.gameObject());
    // The first body keeps the object.
    if (record.body() != nullptr && record.body() != &body) {
        log_.Error("physics: \"{}\" has a second Rigidbody; it is ignored", body.gameObject().name());
        return;
    }
    record.SetBody(&body);
}

void Physics::Remove(Rigidbody& body) {
    PhysicsObject* record = FindObject(body.gameObject());
    // A second body that was ignored stops here, so its leaving does not take the first one away.
    if (record == nullptr || record->body() != &body) return;
    record->SetBody(nullptr);
    DropIfEmpty(*record);
}

PhysicsObject& Physics::ObjectFor(GameObject& object) {
    if (PhysicsObject* found = FindObject(object)) return *found;
    if (spareObjects_.empty()) {
        objects_.push_back(std::make_unique<PhysicsObject>(object, *world_, log_));
    } else {
        // A spare record is taken over for the new object instead of building another.
        objects_.push_back(std::move(spareObjects_.back()));
        spareObjects_.pop_back();
        objects_.back()->Reuse(object);
    }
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
    const auto found =
        std::find_if(objects_.begin(), objects_.end(),
                     [&record](const std::unique_ptr<PhysicsObject>& r) { return r.get() == &record; });
    if (found == objects_.end()) return;
    // The record moves to the spares before its emptied slot is erased, so it stays alive and the
    // caller's reference still holds.
    spareObjects_.push_back(std::move(*found));
    objects_.erase(found);
}

Collider* Physics::FindCollider(ContactTracker::ColliderId id) const {
    const auto found = std::lower_bound(
        colliders_.begin(), colliders_.end(), id,
        [](const auto& entry, ContactTracker::ColliderId wanted) { return entry.first < wanted; });
    return found != colliders_.end() && found->first == id ? found->second : nullptr;
}

ContactTracker::ColliderId Physics::IdOf(const Collider& collider) const {
    // The id counts only if it leads back to this very collider. If a copy carries id 7 from its
    // original, the lookup returns the original and the copy gets 0.
    return collider.worldId_ != 0 && FindCollider(collider.worldId_) == &collider ? collider.worldId_ : 0;
}

}  // namespace glumo
