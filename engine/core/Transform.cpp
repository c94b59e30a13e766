/*
 * Derives world placement by walking up the parent chain on each call; nothing is cached. The
 * world setters go the other way, undoing the parent's transform and storing a local value.
 * SetParent relinks both ends of the hierarchy and can use those setters to hold an object in
 * place. Rotation is stored as a quaternion, with Euler angles converted on the way in and out.
 */
#include "engine/core/Transform.hpp"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace glumo {

namespace {

// Euler angles in degrees, applied about z, then x, then y (the game's convention throughout).
glm::quat FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The matrix is Y * X * Z, and the rightmost factor acts on a vector first, hence z, x, y.
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

glm::vec3 ToEuler(const glm::quat& rotation) {
    float yaw = 0.0f;
    float pitch = 0.0f;
    float roll = 0.0f;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), yaw, pitch, roll);
    // Back from extraction order to axis order: pitch is x, yaw is y, roll is z.
    glm::vec3 degrees = glm::degrees(glm::vec3(pitch, yaw, roll));
    for (int i = 0; i < 3; ++i) {
        // -90 becomes 270.
        if (degrees[i] < 0.0f) degrees[i] += 360.0f;
    }
    return degrees;
}

}  // namespace

glm::mat4 Transform::LocalMatrix() const {
    // Built so that scale acts first, then rotation, then translation.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition);
    m *= glm::mat4_cast(localRotation);
    return glm::scale(m, localScale);
}

glm::mat4 Transform::WorldMatrix() const {
    return parent_ != nullptr ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::position() const {
    // The parent's matrix is enough, because an object's own rotation and scale do not move its
    // origin. The w of 1 lets the translation apply.
    return parent_ != nullptr ? glm::vec3(parent_->WorldMatrix() * glm::vec4(localPosition, 1.0f))
                              : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition =
        parent_ != nullptr ? glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const {
    return parent_ != nullptr ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    // From world = parent * local, solved for local.
    localRotation = parent_ != nullptr ? glm::inverse(parent_->rotation()) * world : world;
}

glm::vec3 Transform::lossyScale() const {
    return parent_ != nullptr ? parent_->lossyScale() * localScale : localScale;
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(FromEuler(degrees));
}

glm::vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    localRotation = FromEuler(degrees);
}

void Transform::Rotate(const glm::vec3& degrees, Space space) {
    const glm::quat turn = FromEuler(degrees);
    if (space == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's. Normalizing keeps rounding from building up over repeated turns.
        localRotation = glm::normalize(localRotation * turn);
    } else {
        SetRotation(glm::normalize(turn * rotation()));
    }
}

void Transform::Translate(const glm::vec3& offset, Space space) {
    // The offset is a world distance: under an unrotated parent of scale 2, moving by 2 along x
    // changes localPosition.x by 1.
    SetPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    for (Transform* p = parent; p != nullptr; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // Read before Detach, while the old parent chain still defines them.
    const glm::vec3 worldPos = position();
    const glm::quat worldRot = rotation();
    const glm::vec3 worldScale = lossyScale();
    Detach();
    parent_ = parent;
    if (parent_ != nullptr) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent scale of 3 gives a local 2. On an axis where the
        // parent's scale is 0, the world value is stored as it is, avoiding a division by zero.
        localScale = glm::vec3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : worldScale.x,
                               parentScale.y != 0.0f ? worldScale.y / parentScale.y : worldScale.y,
                               parentScale.z != 0.0f ? worldScale.z / parentScale.z : worldScale.z);
    }
}

Transform* Transform::GetChild(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_ != nullptr) t = t->parent_;
    return t;
}

void Transform::Detach() {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    // remove keeps the remaining siblings in order.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

}  // namespace glumo
