#include "engine/physics/BulletWorld.hpp"

#include "engine/physics/PhysicsObject.hpp"

namespace glumo {

BulletWorld::BulletWorld()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                       config_.get())) {
    // Gravity is set per body before each step; the world's own would only get in the way.
    world_->setGravity(btVector3(0, 0, 0));
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
}

// Every PhysicsObject has taken its Bullet objects out of the world before this runs.
BulletWorld::~BulletWorld() = default;

void BulletWorld::Step(float dt) {
    // No sub-steps: the engine's fixed step is the physics step.
    world_->stepSimulation(dt, 0);
}

std::vector<std::pair<Collider*, Collider*>> BulletWorld::TouchingPairs() const {
    std::vector<std::pair<Collider*, Collider*>> pairs;
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            if (point.getDistance() > kTouchDistance) continue;
            Collider* a = PhysicsObject::ColliderOf(manifold->getBody0(), point.m_index0);
            Collider* b = PhysicsObject::ColliderOf(manifold->getBody1(), point.m_index1);
            if (a != nullptr && b != nullptr && a != b) pairs.emplace_back(a, b);
        }
    }
    return pairs;
}

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const bool groupsMeet = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                            (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
    if (!groupsMeet) return false;
    return !PhysicsObject::Related(static_cast<const btCollisionObject*>(a->m_clientObject),
                                   static_cast<const btCollisionObject*>(b->m_clientObject));
}

}  // namespace glumo
