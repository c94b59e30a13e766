#include "engine/physics/PhysicsObject.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/BulletWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace glumo {

namespace {

// Bullet misbehaves with degenerate shapes (a scale tween to 0, for instance): keep a sliver.
constexpr float kMinimumExtent = 1e-4f;
// Bullet's usual collision margin, made smaller for shapes too thin to hold it.
constexpr float kBoxMargin = 0.04f;
// The solver never turns a body, so a body needs no resistance to turning.
const btVector3 kNoInertia(0, 0, 0);

btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform Frame(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// Keeps a value usable: finite and, where asked, not negative. Notes when it had to step in.
float Clean(float value, float fallback, bool& repaired) {
    if (std::isfinite(value)) return value;
    // Only ever set here, so one flag can gather the result of many calls; the caller clears it
    // first.
    repaired = true;
    return fallback;
}
// Each component is repaired by itself: (2, NaN, 3) with fallback 1 becomes (2, 1, 3).
glm::vec3 Clean(const glm::vec3& v, float fallback, bool& repaired) {
    return {Clean(v.x, fallback, repaired), Clean(v.y, fallback, repaired), Clean(v.z, fallback, repaired)};
}

// Equal bit for bit (so a NaN equals itself, and 0 differs from -0): whether a value is as it was,
// which is all the checks below ask. Vectors and quaternions are floats without padding, so their
// bytes are their floats' bits, compared in a few wide loads instead of a branch a float.
static_assert(sizeof(glm::vec3) == 3 * sizeof(float) && sizeof(glm::quat) == 4 * sizeof(float));
template <class Value>
bool Same(const Value& a, const Value& b) {
    static_assert(std::is_same_v<Value, float> || std::is_same_v<Value, glm::vec3> ||
                  std::is_same_v<Value, glm::quat>);
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

}  // namespace

PhysicsObject::PhysicsObject(GameObject& object, BulletWorld& world, Log& log)
    : object_(&object), world_(world), log_(log) {}

// Teardown calls into the world, so the world must outlive its records.
PhysicsObject::~PhysicsObject() {
    Teardown();
}

// The cleared chain makes the next step work out the new object's world pose. The last layout and
// given values may stay, because Teardown leaves the record unbuilt and that alone forces a new
// description.
void PhysicsObject::Reuse(GameObject& object) {
    Teardown();
    object_ = &object;
    body_ = nullptr;
    colliders_.clear();
    chain_.clear();
    lastPosition_ = glm::vec3(0.0f);
    lastRotation_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    appliedMass_ = 0.0f;
    bodyLayers_ = 0;
}

void PhysicsObject::SetBody(Rigidbody* body) {
    body_ = body;
    Teardown();
}

// The order of joining matters: it sets the child order in the body's compound, and the first
// solid collider gives the whole body its friction and bounciness. Tearing down at once keeps
// Bullet from holding parts that no longer match the list.
void PhysicsObject::AddCollider(Collider& collider) {
    colliders_.push_back(&collider);
    Teardown();
}

void PhysicsObject::RemoveCollider(Collider& collider) {
    std::erase(colliders_, &collider);
    Teardown();
}

void PhysicsObject::Describe(Layout& layout, const glm::vec3& scale) const {
    layout.hasBody = body_ != nullptr;
    layout.kinematic = body_ != nullptr && body_->kinematic_;
    layout.freezePosition = body_ != nullptr ? body_->freezePosition_ : glm::bvec3(false);
    layout.repaired = false;
    layout.badLayer = false;
    layout.scale = glm::abs(Clean(scale, 1.0f, layout.repaired));
    layout.parts.resize(colliders_.size());
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const Collider* collider = colliders_[i];
        Part& part = layout.parts[i];
        part.collider = colliders_[i];
        part.shape = collider->shape();
        part.size = glm::vec3(0.0f);
        part.radius = 0.0f;
        if (part.shape == ColliderShape::Box) {
            part.size =
                glm::abs(Clean(static_cast<const BoxCollider*>(collider)->size, 1.0f, layout.repaired));
        } else {
            part.radius =
                std::abs(Clean(static_cast<const SphereCollider*>(collider)->radius, 0.5f, layout.repaired));
        }
        part.center = Clean(collider->center, 0.0f, layout.repaired);
        part.trigger = collider->isTrigger;
        part.friction = std::max(0.0f, Clean(collider->friction, 0.0f, layout.repaired));
        part.bounciness = std::max(0.0f, Clean(collider->bounciness, 0.0f, layout.repaired));
        part.layer = LayerMatrix::Valid(collider->layer) ? collider->layer : 0;
        if (!LayerMatrix::Valid(collider->layer)) layout.badLayer = true;
    }
}

void PhysicsObject::SyncChanged(const glm::vec3& gravity, bool chainUnchanged) {
    Transform& transform = object_->transform();
    bool moved = false;
    if (body_ != nullptr && body_->hasMoveTarget_) {
        transform.SetPosition(body_->moveTarget_);
        body_->hasMoveTarget_ = false;
        moved = true;
    }
    // Most objects stand still: their world pose is worked out again only after a change.
    if (moved || !chainUnchanged) {
        if (transform.parent() == nullptr) {
            // What position(), rotation() and lossyScale() give for an object without a parent.
            position_ = transform.localPosition;
            rotation_ = transform.localRotation;
            scale_ = transform.localScale;
        } else {
            position_ = transform.position();
            rotation_ = transform.rotation();
            scale_ = transform.lossyScale();
        }
        RememberChain();
    }
    bool rebuild = !built_;
    if (rebuild || !SameAsGiven()) {
        RememberGiven();
        Describe(current_, scale_);
        rebuild = rebuild || current_ != layout_;
    }
    if (rebuild) {
        Teardown();
        Build(current_, position_, rotation_);
    } else if (position_ != lastPosition_ || rotation_ != lastRotation_) {
        // Moved by the game or a tween: the body follows without losing its velocity.
        Place(position_, rotation_, true);
    }
    lastPosition_ = position_;
    lastRotation_ = rotation_;

    if (rigid_ == nullptr || layout_.kinematic) return;
    if (body_->mass_ != appliedMass_) {
        rigid_->setMassProps(body_->mass_, kNoInertia);
        rigid_->updateInertiaTensor();
        appliedMass_ = body_->mass_;
    }
    // After the mass: Bullet turns the acceleration into a force with the mass it has now.
    rigid_->setGravity(body_->useGravity_ ? ToBullet(gravity) : btVector3(0, 0, 0));
    // Bullet's linear factor holds back forces and impulses, not a velocity set from outside.
    rigid_->setLinearVelocity(ToBullet(body_->velocity_) * rigid_->getLinearFactor());
    rigid_->setAngularVelocity(btVector3(0, 0, 0));
    rigid_->applyCentralForce(ToBullet(body_->force_));
}

void PhysicsObject::SyncAfterStep() {
    if (body_ != nullptr) body_->force_ = glm::vec3(0.0f);
    if (rigid_ == nullptr || layout_.kinematic) return;
    const btTransform& pose = rigid_->getWorldTransform();
    Transform& transform = object_->transform();
    transform.SetPosition(ToGlm(pose.getOrigin()));
    // Remember what the transform reads back, so that the next step sees no move of its own.
    lastPosition_ = transform.position();
    lastRotation_ = transform.rotation();
    body_->velocity_ = ToGlm(rigid_->getLinearVelocity());
    Place(lastPosition_, lastRotation_, false);  // the object's triggers ride along
}

// Walks the remembered links and the real parents side by side, so a new parent anywhere shows up
// as well as a changed local value. If the real chain is shorter, the pointer comparison fails on
// null before anything is read through it.
bool PhysicsObject::ChainUnchanged() const {
    const Transform* transform = &object_->transform();
    for (const Link& link : chain_) {
        if (transform != link.transform || !Same(transform->localPosition, link.position) ||
            !Same(transform->localRotation, link.rotation) || !Same(transform->localScale, link.scale)) {
            return false;
        }
        transform = transform->parent();
    }
    // A parent left over means the root was put under another object. An empty chain means nothing
    // was remembered yet, as in a new or reused record.
    return transform == nullptr && !chain_.empty();
}

// Overwrites the links in place: a chain that only moved keeps its length, and its storage.
void PhysicsObject::RememberChain() {
    const Transform* t = &object_->transform();
    auto link = chain_.begin();
    for (; t != nullptr && link != chain_.end(); t = t->parent(), ++link) {
        *link = Link{t, t->localPosition, t->localRotation, t->localScale};
    }
    chain_.erase(link, chain_.end());  // a shorter chain than before
    for (; t != nullptr; t = t->parent())
        chain_.push_back(Link{t, t->localPosition, t->localRotation, t->localScale});
}

// Asked only of a built record. Adding or removing a collider or the body tears the record down,
// and building it again gives a new description, so the given list holds the colliders of the
// list, in its order, and the body as it is: only their values need looking at.
bool PhysicsObject::SameAsGiven() const {
    if (!Same(givenBody_.scale, scale_)) return false;
    if (body_ != nullptr &&
        (givenBody_.kinematic != body_->kinematic_ || givenBody_.freezePosition != body_->freezePosition_)) {
        return false;
    }
    for (const Given& given : given_) {
        const Collider* collider = given.collider;
        // The same collider has the same shape: its class says which.
        if (given.trigger != collider->isTrigger || given.layer != collider->layer ||
            !Same(given.center, collider->center) || !Same(given.friction, collider->friction) ||
            !Same(given.bounciness, collider->bounciness)) {
            return false;
        }
        if (given.shape == ColliderShape::Box
                ? !Same(given.size, static_cast<const BoxCollider*>(collider)->size)
                : !Same(given.radius, static_cast<const SphereCollider*>(collider)->radius))
            return false;
    }
    return true;
}

void PhysicsObject::RememberGiven() {
    givenBody_.hasBody = body_ != nullptr;
    givenBody_.kinematic = body_ != nullptr && body_->kinematic_;
    givenBody_.freezePosition = body_ != nullptr ? body_->freezePosition_ : glm::bvec3(false);
    givenBody_.scale = scale_;
    given_.resize(colliders_.size());
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        const Collider* collider = colliders_[i];
        Given& given = given_[i];
        given.collider = collider;
        given.shape = collider->shape();
        given.size = glm::vec3(0.0f);
        given.radius = 0.0f;
        if (given.shape == ColliderShape::Box) {
            given.size = static_cast<const BoxCollider*>(collider)->size;
        } else {
            given.radius = static_cast<const SphereCollider*>(collider)->radius;
        }
        given.center = collider->center;
        given.trigger = collider->isTrigger;
        given.friction = collider->friction;
        given.bounciness = collider->bounciness;
        given.layer = collider->layer;
    }
}

void PhysicsObject::Build(const Layout& layout, const glm::vec3& position, const glm::quat& rotation) {
    layout_ = layout;
    built_ = true;
    if (layout.repaired) {
        log_.Error("physics: \"{}\" has a collider or scale that is not a finite number; using defaults",
                   object_->name());
    }
    if (layout.badLayer) {
        log_.Error("physics: \"{}\" has a collider on a layer outside 0 to {}; it is on layer 0",
                   object_->name(), LayerMatrix::kLayerCount - 1);
    }
    const btTransform frame = Frame(position, rotation);

    if (layout.hasBody) {
        compound_ = std::make_unique<btCompoundShape>(false);
        const Part* surface = nullptr;
        bodyLayers_ = 0;
        for (const Part& part : layout.parts) {
            if (part.trigger) continue;
            bodyLayers_ |= LayerMatrix::Bit(part.layer);
            btCollisionShape* shape = MakeShape(part, layout.scale);
            compound_->addChildShape(
                btTransform(btQuaternion::getIdentity(), ToBullet(part.center * layout.scale)), shape);
            bodyParts_.push_back(part.collider);
            if (surface == nullptr) surface = &part;
        }
        const float mass = layout.kinematic ? 0.0f : body_->mass_;
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, compound_.get(), kNoInertia);
        info.m_startWorldTransform = frame;
        info.m_friction = surface != nullptr ? surface->friction : 0.0f;
        info.m_restitution = surface != nullptr ? surface->bounciness : 0.0f;
        rigid_ = std::make_unique<btRigidBody>(info);
        rigid_->setAngularFactor(0.0f);
        const glm::bvec3 frozen = layout.freezePosition;
        rigid_->setLinearFactor(
            btVector3(frozen.x ? 0.0f : 1.0f, frozen.y ? 0.0f : 1.0f, frozen.z ? 0.0f : 1.0f));
        if (layout.kinematic) {
            rigid_->setCollisionFlags(rigid_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        rigid_->setFlags(rigid_->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // Bodies never sleep: the game teleports them, and a sleeping body would not follow.
        rigid_->forceActivationState(DISABLE_DEACTIVATION);
        rigid_->setUserPointer(this);
        rigid_->setUserIndex(-1);
        world_.AddBody(*rigid_, BulletWorld::kBodyGroup, BulletWorld::kEverything);
        if (!layout.kinematic) rigid_->setLinearVelocity(ToBullet(body_->velocity_));
        appliedMass_ = mass;
    }

    for (const Part& part : layout.parts) {
        if (layout.hasBody && !part.trigger) continue;
        // In the list before it joins the world: the pair filter looks it up as it joins.
        Loose& loose = loose_.emplace_back();
        loose.collider = part.collider;
        loose.offset = part.center * layout.scale;
        loose.offsetFrame = btTransform(btQuaternion::getIdentity(), ToBullet(loose.offset));
        loose.layers = LayerMatrix::Bit(part.layer);
        loose.object = std::make_unique<btCollisionObject>();
        btCollisionObject& object = *loose.object;
        object.setCollisionShape(MakeShape(part, layout.scale));
        object.setWorldTransform(frame * loose.offsetFrame);
        object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                 (part.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        object.setFriction(part.friction);
        object.setRestitution(part.bounciness);
        object.setUserPointer(this);
        object.setUserIndex(static_cast<int>(loose_.size() - 1));
        const int group = part.trigger ? BulletWorld::kTriggerGroup : BulletWorld::kStaticGroup;
        const int mask =
            part.trigger ? BulletWorld::kEverything : BulletWorld::kBodyGroup | BulletWorld::kTriggerGroup;
        world_.AddResting(object, group, mask);
    }
}

void PhysicsObject::Teardown() {
    if (rigid_ != nullptr) world_.RemoveBody(*rigid_);
    for (Loose& loose : loose_) world_.world().removeCollisionObject(loose.object.get());
    rigid_.reset();
    loose_.clear();
    compound_.reset();
    shapes_.clear();
    bodyParts_.clear();
    built_ = false;
}

void PhysicsObject::Place(const glm::vec3& position, const glm::quat& rotation, bool withBody) {
    if (loose_.empty() && !(withBody && rigid_ != nullptr)) return;
    const btTransform frame = Frame(position, rotation);
    if (withBody && rigid_ != nullptr) {
        rigid_->setWorldTransform(frame);
        // Same as the pose: Bullet reads no velocity into a teleport of a kinematic body.
        rigid_->setInterpolationWorldTransform(frame);
    }
    for (Loose& loose : loose_) {
        loose.object->setWorldTransform(frame * loose.offsetFrame);
        world_.MovedObject(*loose.object);
    }
}

btCollisionShape* PhysicsObject::MakeShape(const Part& part, const glm::vec3& scale) {
    if (part.shape == ColliderShape::Sphere) {
        // A Bullet sphere has a single radius, so the largest axis decides: radius 0.5 at scale
        // (1, 3, 2) gives 1.5.
        const float largest = std::max({scale.x, scale.y, scale.z});
        shapes_.push_back(std::make_unique<btSphereShape>(std::max(part.radius * largest, kMinimumExtent)));
    } else {
        // Bullet takes half extents. Size (1, 1, 1) at scale (2, 1, 0) gives (1, 0.5, 0.0001), the
        // last raised to the minimum.
        const glm::vec3 half = glm::max(part.size * scale * 0.5f, glm::vec3(kMinimumExtent));
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        // The margin lies inside the box and must stay below its thinnest half extent: 0.5 keeps
        // the usual 0.04, while 0.1 gets 0.02.
        box->setMargin(std::min(kBoxMargin, 0.2f * std::min({half.x, half.y, half.z})));
        shapes_.push_back(std::move(box));
    }
    // shapes_ owns the shape; the plain pointer stays valid until Teardown, even when the list
    // grows.
    return shapes_.back().get();
}

// Returns null for an object without a record, an index past the list, or a body with no solid
// collider.
Collider* PhysicsObject::ColliderOf(const btCollisionObject* object, int childIndex) {
    const auto* record = static_cast<const PhysicsObject*>(object->getUserPointer());
    if (record == nullptr) return nullptr;
    const int index = object->getUserIndex();
    if (index >= 0) {
        return static_cast<std::size_t>(index) < record->loose_.size()
                   ? record->loose_[static_cast<std::size_t>(index)].collider
                   : nullptr;
    }
    const auto& parts = record->bodyParts_;
    if (parts.empty()) return nullptr;
    if (childIndex >= 0 && static_cast<std::size_t>(childIndex) < parts.size()) {
        return parts[static_cast<std::size_t>(childIndex)];
    }
    // Without a usable child index the first solid collider stands for the whole body.
    return parts.front();
}

// A body answers with the union of its colliders' layers, which cannot tell which collider is on
// which layer; ColliderOf finds the single one.
LayerMatrix::Mask PhysicsObject::LayersOf(const btCollisionObject* object) {
    const auto* record = static_cast<const PhysicsObject*>(object->getUserPointer());
    if (record == nullptr) return 0;
    const int index = object->getUserIndex();
    if (index < 0) return record->bodyLayers_;
    return static_cast<std::size_t>(index) < record->loose_.size()
               ? record->loose_[static_cast<std::size_t>(index)].layers
               : 0;
}

// Walks up from each side looking for the other. One object counts as related to itself, as the
// walk starts there; two children of the same parent do not.
bool PhysicsObject::Related(const btCollisionObject* a, const btCollisionObject* b) {
    const auto* ra = static_cast<const PhysicsObject*>(a->getUserPointer());
    const auto* rb = static_cast<const PhysicsObject*>(b->getUserPointer());
    if (ra == nullptr || rb == nullptr) return false;
    const Transform& ta = ra->object_->transform();
    const Transform& tb = rb->object_->transform();
    for (const Transform* t = &ta; t != nullptr; t = t->parent()) {
        if (t == &tb) return true;
    }
    for (const Transform* t = &tb; t != nullptr; t = t->parent()) {
        if (t == &ta) return true;
    }
    return false;
}

}  // namespace glumo
