/*
 * Gives a component the manager's tween makers with ownership added. Each maker passes its
 * arguments on unchanged, lets the manager build and register the tween, and ties the returned
 * handle to the owner before the caller sees it. No tween state is kept here, only pointers to the
 * manager and the owner.
 */
#include "engine/tween/OwnedTweens.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/Services.hpp"
#include "engine/core/Weak.hpp"

namespace glumo {

// Defined with the tween library rather than with Component, so that engine/core never includes
// the folders built on it.
OwnedTweens Component::tweens() const {
    // Builds a new view on each call; it points at this component and so must not be kept beyond
    // it.
    return OwnedTweens(services().tweens, *this);
}

// The by-value Tween is a handle of manager and id, so setting the owner through this copy affects
// the same tween the caller gets back. A new maker must return through here, or its tweens would
// outlive the component.
Tween OwnedTweens::Own(Tween tween) const {
    tween.SetOwner(*owner_);
    return tween;
}

Tween OwnedTweens::Move(Transform& target, const glm::vec3& to, float duration, bool snapping) {
    return Own(manager_->Move(target, to, duration, snapping));
}
Tween OwnedTweens::Move(Transform& target, Axis axis, float to, float duration, bool snapping) {
    return Own(manager_->Move(target, axis, to, duration, snapping));
}
Tween OwnedTweens::Scale(Transform& target, const glm::vec3& to, float duration) {
    return Own(manager_->Scale(target, to, duration));
}
Tween OwnedTweens::Scale(Transform& target, float to, float duration) {
    return Own(manager_->Scale(target, to, duration));
}

Tween OwnedTweens::Color(Material& target, std::string_view property, const glm::vec4& to, float duration) {
    return Own(manager_->Color(target, property, to, duration));
}
Tween OwnedTweens::Color(Material& target, const glm::vec4& to, float duration) {
    return Own(manager_->Color(target, to, duration));
}
// Owner and target are separate lifetimes: the owner is the component asking, while the manager's
// setter watches the body through its own weak reference.
Tween OwnedTweens::MoveBody(Rigidbody& target, const glm::vec3& to, float duration, bool snapping) {
    return Own(manager_->MoveBody(target, to, duration, snapping));
}
Tween OwnedTweens::MoveBody(Rigidbody& target, Axis axis, float to, float duration, bool snapping) {
    return Own(manager_->MoveBody(target, axis, to, duration, snapping));
}

// The shakes need the same tie, since a shake started by a component would otherwise go on after
// it.
Tween OwnedTweens::ShakePosition(Transform& target, float duration, float strength,
                                 const ShakeOptions& options) {
    return Own(manager_->ShakePosition(target, duration, strength, options));
}
Tween OwnedTweens::ShakePosition(Transform& target, float duration, const glm::vec3& strength,
                                 const ShakeOptions& options) {
    return Own(manager_->ShakePosition(target, duration, strength, options));
}
Tween OwnedTweens::ShakeRotation(Transform& target, float duration, float strength,
                                 const ShakeOptions& options) {
    return Own(manager_->ShakeRotation(target, duration, strength, options));
}
Tween OwnedTweens::ShakeRotation(Transform& target, float duration, const glm::vec3& strength,
                                 const ShakeOptions& options) {
    return Own(manager_->ShakeRotation(target, duration, strength, options));
}
Tween OwnedTweens::ShakeScale(Transform& target, float duration, float strength,
                              const ShakeOptions& options) {
    return Own(manager_->ShakeScale(target, duration, strength, options));
}
Tween OwnedTweens::ShakeScale(Transform& target, float duration, const glm::vec3& strength,
                              const ShakeOptions& options) {
    return Own(manager_->ShakeScale(target, duration, strength, options));
}

// Does not go through Own, which takes and returns a plain Tween: the Sequence would be sliced and
// lose its Append methods. The owner is set before any step is appended.
Sequence OwnedTweens::CreateSequence() {
    Sequence sequence = manager_->CreateSequence();
    sequence.SetOwner(*owner_);
    return sequence;
}

}  // namespace glumo
