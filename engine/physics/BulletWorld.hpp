#pragma once

// Internal to engine/physics: the only headers besides PhysicsObject.hpp that name Bullet types.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/physics/LayerMatrix.hpp"

namespace glumo {

class Collider;

// The Bullet objects of one physics world, and which colliders touch after a step.
class BulletWorld {
public:
    // Collision groups. Bodies and triggers meet everything; body-less solid colliders meet only
    // bodies and triggers, so the static scenery never tests itself.
    static constexpr int kBodyGroup = 1 << 6;
    static constexpr int kTriggerGroup = 1 << 7;
    static constexpr int kStaticGroup = 1 << 8;
    static constexpr int kEverything = kBodyGroup | kTriggerGroup | kStaticGroup;
    // How far apart two shapes may be and still count as touching. Bullet keeps contact points a
    // little beyond the surface; a resting body sits within this of its support.
    static constexpr float kTouchDistance = 0.01f;
    // Contact manifolds and pair algorithms kept in Bullet's pools; more are allocated as needed.
    static constexpr int kPooledPairs = 256;

    // Pairs whose layers do not meet in `layers` are kept out of the broadphase.
    explicit BulletWorld(const LayerMatrix& layers);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    [[nodiscard]] btDiscreteDynamicsWorld& world() { return *world_; }
    // One step of exactly dt seconds.
    void Step(float dt);
    // Replaces `pairs` with each pair of colliders whose shapes touched in the last step, in
    // Bullet's manifold order (repeats possible); the vector's storage is reused.
    void TouchingPairs(std::vector<std::pair<Collider*, Collider*>>& pairs) const;

    // Brings a body into the world, or takes it out.
    void AddBody(btRigidBody& body, int group, int mask);
    void RemoveBody(btRigidBody& body);
    // Refreshes the bounds of a collision object that was moved. Bullet refreshes only those of
    // the bodies by itself; colliders without a body rest until they are moved.
    void MovedObject(btCollisionObject& object);
    // Brings a collider without a body into the world, at rest.
    void AddResting(btCollisionObject& object, int group, int mask);

private:
    // Bullet's world, with two of its walks over every collision object in each step cut to the
    // bodies: colliders without a body are static and rest from the moment they join (nothing
    // but a forced change wakes a static object, and only bodies are forced awake), so the
    // bodies are the only objects whose bounds a step refreshes and the only ones that can be
    // kinematic.
    struct World : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void updateAabbs() override;
        void saveKinematicState(btScalar timeStep) override;
        std::vector<btRigidBody*> bodies;  // every body in the world
    };

    // Decides on a pair by the filter alone: Bullet would skip a pair of two resting objects,
    // and colliders without a body rest, so that their bounds are not refreshed every step.
    struct Dispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
    };

    // Keeps apart the colliders of one object, of objects that contain each other, and of
    // layers that do not meet.
    struct PairFilter : btOverlapFilterCallback {
        explicit PairFilter(const LayerMatrix& matrix) : layers(matrix) {}
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
        const LayerMatrix& layers;
    };

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<World> world_;
    PairFilter filter_;
};

}  // namespace glumo
