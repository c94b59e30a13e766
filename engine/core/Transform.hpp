#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace glumo {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of one object relative to its parent, and the hierarchy itself.
// World values are derived on demand from the parent chain; setting one solves for the local value.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    [[nodiscard]] glm::mat4 LocalMatrix() const;
    [[nodiscard]] glm::mat4 WorldMatrix() const;

    [[nodiscard]] glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    [[nodiscard]] glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    // The world scale, ignoring any shear a rotated parent adds.
    [[nodiscard]] glm::vec3 lossyScale() const;

    // Euler angles are in degrees and turn about z, then x, then y.
    void SetEulerAngles(const glm::vec3& degrees);
    [[nodiscard]] glm::vec3 localEulerAngles() const;  // each in [0, 360)
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // Turns by Euler angles in degrees about the object's own axes (Self) or the world's.
    void Rotate(const glm::vec3& degrees, Space space = Space::Self);
    // Moves by an offset along the object's own axes (Self) or the world's.
    void Translate(const glm::vec3& offset, Space space = Space::Self);

    [[nodiscard]] glm::vec3 forward() const;
    [[nodiscard]] glm::vec3 right() const;
    [[nodiscard]] glm::vec3 up() const;

    [[nodiscard]] Transform* parent() const { return parent_; }
    // Re-parenting is GameObject::SetParent, which also runs the hooks the move wakes or hides.
    [[nodiscard]] const std::vector<Transform*>& children() const { return children_; }
    [[nodiscard]] std::size_t childCount() const { return children_.size(); }
    [[nodiscard]] Transform* GetChild(std::size_t index) const;
    [[nodiscard]] Transform* root();

private:
    // The object re-parents through here and then refreshes its hooks; the scene links objects
    // while no hook may run (creation, destruction).
    friend class GameObject;
    friend class Scene;

    // Re-parents, leaving the hooks alone; with worldPositionStays the object keeps its world placement.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void Detach();

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace glumo
