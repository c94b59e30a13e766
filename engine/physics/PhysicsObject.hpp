#pragma once

// Internal to engine/physics: names Bullet types, so only the folder's sources include it.

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/physics/Collider.hpp"

namespace glumo {

class GameObject;
class Log;
class Rigidbody;

// What one object is in the Bullet world: a body made of its solid colliders when it has a
// Rigidbody, and a collision object of its own for each trigger and for each solid collider of
// an object without a body. Rebuilt before a step when its colliders, their values, its body's
// kind or its world scale changed; otherwise only moved where its transform says.
class PhysicsObject {
public:
    // Joins nothing yet: the Bullet objects are made before the next step.
    PhysicsObject(GameObject& object, btDiscreteDynamicsWorld& world, Log& log);
    ~PhysicsObject();
    PhysicsObject(const PhysicsObject&) = delete;
    PhysicsObject& operator=(const PhysicsObject&) = delete;

    [[nodiscard]] GameObject& object() const { return object_; }
    [[nodiscard]] Rigidbody* body() const { return body_; }
    // Sets or clears the object's body; its Bullet objects leave the world at once.
    void SetBody(Rigidbody* body);
    // Adds or removes one of the object's colliders; its Bullet objects leave the world at once.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // No body and no collider: the record can go.
    [[nodiscard]] bool empty() const { return body_ == nullptr && colliders_.empty(); }

    // Before a step: rebuilds or moves the Bullet objects to match the object, and hands the
    // body its velocity, gravity and gathered force.
    void SyncBeforeStep(const glm::vec3& gravity);
    // After a step: writes a dynamic body's position (and rotation, when free) to the transform.
    void SyncAfterStep();

    // The collider behind a Bullet object of a record (a child index picks the body's part).
    [[nodiscard]] static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    // Whether two Bullet objects belong to one object or to objects that contain each other.
    [[nodiscard]] static bool Related(const btCollisionObject* a, const btCollisionObject* b);

private:
    // One collider as last built; values are cleaned up (finite, non-negative).
    struct Part {
        Collider* collider = nullptr;
        ColliderShape shape = ColliderShape::Box;
        glm::vec3 size{0.0f};  // boxes
        float radius = 0.0f;   // spheres
        glm::vec3 center{0.0f};
        bool trigger = false;
        float friction = 0.0f;
        float bounciness = 0.0f;
        bool operator==(const Part&) const = default;
    };
    struct Layout {
        bool hasBody = false;
        bool kinematic = false;
        bool freezeRotation = true;
        glm::bvec3 freezePosition{false};
        glm::vec3 scale{1.0f};
        std::vector<Part> parts;
        bool repaired = false;  // some value was not a usable number
        bool operator==(const Layout&) const = default;
    };
    // A collision object of its own, at the object's pose plus an offset.
    struct Loose {
        Collider* collider = nullptr;
        glm::vec3 offset{0.0f};  // the scaled centre, in the object's frame
        std::unique_ptr<btCollisionObject> object;
    };

    [[nodiscard]] Layout Describe() const;
    void Build(const Layout& layout, const glm::vec3& position, const glm::quat& rotation);
    void Teardown();
    void Place(const glm::vec3& position, const glm::quat& rotation, bool withBody);
    btCollisionShape* MakeShape(const Part& part, const glm::vec3& scale);
    [[nodiscard]] btVector3 Inertia(float mass) const;

    GameObject& object_;
    btDiscreteDynamicsWorld& world_;
    Log& log_;
    Rigidbody* body_ = nullptr;
    std::vector<Collider*> colliders_;  // in the order they joined
    bool built_ = false;
    Layout layout_;
    glm::vec3 lastPosition_{0.0f};
    glm::quat lastRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float appliedMass_ = 0.0f;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::unique_ptr<btCompoundShape> compound_;
    std::unique_ptr<btRigidBody> rigid_;
    std::vector<Collider*> bodyParts_;  // by the compound's child index
    std::vector<Loose> loose_;          // by the Bullet object's user index
};

}  // namespace glumo
