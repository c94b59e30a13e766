#pragma once

// Internal to engine/physics: names Bullet types, so only the folder's sources include it.

#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/LayerMatrix.hpp"

namespace glumo {

class BulletWorld;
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
    PhysicsObject(GameObject& object, BulletWorld& world, Log& log);
    ~PhysicsObject();
    PhysicsObject(const PhysicsObject&) = delete;
    PhysicsObject& operator=(const PhysicsObject&) = delete;

    [[nodiscard]] GameObject& object() const { return *object_; }
    // Takes an empty record (no body, no collider) over for another object, keeping its storage.
    void Reuse(GameObject& object);
    [[nodiscard]] Rigidbody* body() const { return body_; }
    // Sets or clears the object's body; its Bullet objects leave the world at once.
    void SetBody(Rigidbody* body);
    // Adds or removes one of the object's colliders; its Bullet objects leave the world at once.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // Takes its Bullet objects out of the world now; they are made again before the next step.
    void Rebuild() { Teardown(); }
    // No body and no collider: the record can go.
    [[nodiscard]] bool empty() const { return body_ == nullptr && colliders_.empty(); }

    // Before a step: rebuilds or moves the Bullet objects to match the object, and hands the
    // body its velocity, gravity and gathered force. Inline, as the step's walk over the objects
    // reaches it: most objects are colliders without a body standing still, as they were built,
    // and have nothing to do. (Without a body, the Bullet objects are placed where the chain last
    // put them.)
    void SyncBeforeStep(const glm::vec3& gravity) {
        const bool chainUnchanged = ChainUnchanged();
        if (body_ == nullptr && built_ && chainUnchanged && SameAsGiven() && position_ == lastPosition_ &&
            rotation_ == lastRotation_) {
            return;
        }
        SyncChanged(gravity, chainUnchanged);
    }
    // After a step: writes a dynamic body's position (and rotation, when free) to the transform.
    // Does nothing to an object without a body.
    void SyncAfterStep();

    // The collider behind a Bullet object of a record (a child index picks the body's part).
    [[nodiscard]] static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    // Whether two Bullet objects belong to one object or to objects that contain each other.
    [[nodiscard]] static bool Related(const btCollisionObject* a, const btCollisionObject* b);
    // The layers of a record's Bullet object: a loose collider's own, or those of every solid
    // collider of the body.
    [[nodiscard]] static LayerMatrix::Mask LayersOf(const btCollisionObject* object);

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
        int layer = 0;
        bool operator==(const Part&) const = default;
    };
    struct Layout {
        bool hasBody = false;
        bool kinematic = false;
        glm::bvec3 freezePosition{false};
        glm::vec3 scale{1.0f};
        std::vector<Part> parts;
        bool repaired = false;  // some value was not a usable number
        bool badLayer = false;  // some layer was out of range
        bool operator==(const Layout&) const = default;
    };
    // One transform of the chain from the object up to its root, with the local values that the
    // world pose was last worked out from.
    struct Link {
        const Transform* transform = nullptr;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    // What a description was last made from, exactly as the game left it: while every value is
    // the same bit for bit, so is the description, and the step need not make it again.
    struct Given {
        const Collider* collider = nullptr;
        ColliderShape shape = ColliderShape::Box;
        glm::vec3 size{0.0f};
        float radius = 0.0f;
        glm::vec3 center{0.0f};
        bool trigger = false;
        float friction = 0.0f;
        float bounciness = 0.0f;
        int layer = 0;
    };
    struct GivenBody {
        bool hasBody = false;
        bool kinematic = false;
        glm::bvec3 freezePosition{false};
        glm::vec3 scale{1.0f};
    };
    // A collision object of its own, at the object's pose plus an offset.
    struct Loose {
        Collider* collider = nullptr;
        glm::vec3 offset{0.0f};  // the scaled centre, in the object's frame
        btTransform offsetFrame = btTransform::getIdentity();
        LayerMatrix::Mask layers = 0;
        std::unique_ptr<btCollisionObject> object;
    };

    // SyncBeforeStep of an object that moved, changed or has a body.
    void SyncChanged(const glm::vec3& gravity, bool chainUnchanged);
    // The object as it is now at that world scale, written over `layout` (storage reused).
    void Describe(Layout& layout, const glm::vec3& scale) const;
    // Whether no transform from the object up to its root has changed or moved since
    // RememberChain: then the world pose and scale are what they were.
    [[nodiscard]] bool ChainUnchanged() const;
    void RememberChain();
    // Of a built record: whether its colliders' values, its body's kind and the world scale are
    // as given to the last description.
    [[nodiscard]] bool SameAsGiven() const;
    void RememberGiven();
    void Build(const Layout& layout, const glm::vec3& position, const glm::quat& rotation);
    void Teardown();
    void Place(const glm::vec3& position, const glm::quat& rotation, bool withBody);
    btCollisionShape* MakeShape(const Part& part, const glm::vec3& scale);

    // What every step reads first, together; the descriptions and Bullet's objects after them.
    GameObject* object_;
    Rigidbody* body_ = nullptr;
    bool built_ = false;
    std::vector<Link> chain_;           // the object's transform first
    std::vector<Collider*> colliders_;  // in the order they joined
    std::vector<Given> given_;
    GivenBody givenBody_;
    glm::vec3 position_{0.0f};  // the world pose and scale as of the chain
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale_{1.0f};
    glm::vec3 lastPosition_{0.0f};  // where the Bullet objects are
    glm::quat lastRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    std::unique_ptr<btRigidBody> rigid_;
    std::vector<Loose> loose_;  // by the Bullet object's user index
    float appliedMass_ = 0.0f;
    BulletWorld& world_;
    Log& log_;
    Layout layout_;   // as last built
    Layout current_;  // as of the last description, compared with layout_
    LayerMatrix::Mask bodyLayers_ = 0;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> bodyParts_;  // by the compound's child index
};

}  // namespace glumo
