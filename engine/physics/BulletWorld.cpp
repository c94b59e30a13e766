#include "engine/physics/BulletWorld.hpp"

#include <algorithm>

#include "engine/physics/PhysicsObject.hpp"

namespace glumo {

namespace {

// Bullet keeps pools of contact manifolds and pair algorithms, 4096 of each by default: 3.6 MB,
// most of it never touched by a game whose layers leave a handful of pairs. Past the pool it
// allocates as usual.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = BulletWorld::kPooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = BulletWorld::kPooledPairs;
    return info;
}

}  // namespace

BulletWorld::BulletWorld(const LayerMatrix& layers)
    : config_(std::make_unique<btDefaultCollisionConfiguration>(PoolSizes())),
      dispatcher_(std::make_unique<Dispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<World>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get())),
      filter_(layers) {
    // Gravity is set per body before each step; the world's own would only get in the way.
    world_->setGravity(btVector3(0, 0, 0));
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
    // Only the bodies' bounds each step; the rest are refreshed when moved (MovedObject).
    world_->setForceUpdateAllAabbs(false);
}

// Every PhysicsObject has taken its Bullet objects out of the world before this runs.
BulletWorld::~BulletWorld() = default;

void BulletWorld::Step(float dt) {
    // No sub-steps: the engine's fixed step is the physics step.
    world_->stepSimulation(dt, 0);
}

void BulletWorld::AddBody(btRigidBody& body, int group, int mask) {
    world_->addRigidBody(&body, group, mask);
    world_->bodies.push_back(&body);
}

void BulletWorld::RemoveBody(btRigidBody& body) {
    world_->removeRigidBody(&body);
    std::erase(world_->bodies, &body);
}

// Bullet's own walk refreshes every active object in the order of the world's array; a refresh
// may find new pairs, which join the pair cache in the order they are found, so the bodies go in
// that order too (the array's order changes as objects leave).
void BulletWorld::World::updateAabbs() {
    if (getForceUpdateAllAabbs()) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    std::sort(bodies.begin(), bodies.end(), [](const btRigidBody* a, const btRigidBody* b) {
        return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
    for (btRigidBody* body : bodies) {
        if (body->isActive()) updateSingleAabb(body);
    }
}

void BulletWorld::World::saveKinematicState(btScalar timeStep) {
    for (btRigidBody* body : bodies) {
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
    }
}

void BulletWorld::MovedObject(btCollisionObject& object) {
    world_->updateSingleAabb(&object);
}

void BulletWorld::AddResting(btCollisionObject& object, int group, int mask) {
    object.forceActivationState(ISLAND_SLEEPING);
    world_->addCollisionObject(&object, group, mask);
    // Joining computes bare bounds; a refresh adds the contact margin as every step's would.
    world_->updateSingleAabb(&object);
}

void BulletWorld::TouchingPairs(std::vector<std::pair<Collider*, Collider*>>& pairs) const {
    pairs.clear();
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
}

bool BulletWorld::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    return a->checkCollideWith(b) && b->checkCollideWith(a);
}

bool BulletWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const bool groupsMeet = (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
                            (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
    if (!groupsMeet) return false;
    const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
    if (!layers.Meet(PhysicsObject::LayersOf(objectA), PhysicsObject::LayersOf(objectB))) return false;
    return !PhysicsObject::Related(objectA, objectB);
}

}  // namespace glumo
