#pragma once

// Internal to engine/physics: the only headers besides PhysicsObject.hpp that name Bullet types.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <utility>
#include <vector>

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

    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    [[nodiscard]] btDiscreteDynamicsWorld& world() { return *world_; }
    // One step of exactly dt seconds.
    void Step(float dt);
    // Each pair of colliders whose shapes touched in the last step, in Bullet's manifold order
    // (repeats possible).
    [[nodiscard]] std::vector<std::pair<Collider*, Collider*>> TouchingPairs() const;

private:
    // Keeps apart the colliders of one object and of objects that contain each other.
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    PairFilter filter_;
};

}  // namespace glumo
