/*
 * Turns a request to move, scale or shake a target into an entry held by the manager, with a
 * function that writes the target for a given progress t. Moves, scales and sequences go through
 * Add, while shakes fill their entry themselves because their path is stored in it. Start values
 * are read here, but the functions first run in the manager's next pass. Scale and shake functions
 * return false once their target is gone, and the manager then ends the tween without completing
 * it.
 */
#include "engine/tween/TweenMaker.hpp"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Weak.hpp"
#include "engine/tween/MoveApply.hpp"
#include "engine/tween/TweenManager.hpp"

namespace glumo {

namespace {

// The transform of a tween's target while it still lives and is not on its way out.
Transform* Live(const Weak<GameObject>& object) {
    GameObject* o = object.get();
    return (o != nullptr && !o->destroyed()) ? &o->transform() : nullptr;
}

// Finds a move's target as Live does.
auto Alive(Transform& target) {
    // Captures a weak handle instead of the Transform reference, because the result is called
    // frames later, when the object may be gone.
    return [object = Weak<GameObject>(&target.gameObject())] { return Live(object); };
}

void SetWorldPosition(Transform& target, const glm::vec3& position) {
    target.SetPosition(position);
}

}  // namespace

Tween TweenMaker::Add(TweenApply apply, float duration, Ease ease) {
    TweenEntry& entry = manager_->NewEntry(owner_, duration, ease);
    entry.apply = std::move(apply);
    return Tween(*manager_, entry.id);
}

Tween TweenMaker::Move(Transform& target, const glm::vec3& to, float duration, bool snapping) {
    return Add(MoveApply(Alive(target), SetWorldPosition, target.position(), to, snapping), duration);
}

Tween TweenMaker::Move(Transform& target, Axis axis, float to, float duration, bool snapping) {
    return Add(MoveApply(Alive(target), SetWorldPosition, axis, target.position(), to, snapping), duration);
}

Tween TweenMaker::Scale(Transform& target, const glm::vec3& to, float duration) {
    const glm::vec3 from = target.localScale;
    Weak<GameObject> object(&target.gameObject());
    return Add(
        [object, from, to](float t) {
            Transform* tr = Live(object);
            if (tr == nullptr) return false;
            // The manager passes exactly 1 on the last step, so the scale lands on its goal;
            // halfway, from 1 to 3 gives 2.
            tr->localScale = glm::mix(from, to, t);
            return true;
        },
        duration);
}

Tween TweenMaker::Scale(Transform& target, float to, float duration) {
    return Scale(target, glm::vec3(to), duration);
}

Tween TweenMaker::Shake(ShakeKind kind, Transform& target, float duration, const glm::vec3& strength,
                        const ShakeOptions& options) {
    // Checked before NewEntry because Draw needs the corrected value too: -2 is logged once here
    // and becomes 0, which passes NewEntry's own check.
    const float seconds = manager_->CheckedDuration(duration);
    // The path lives in the entry, which outlives the tween's every step.
    TweenEntry& entry = manager_->NewEntry(owner_, seconds, Ease::Linear);
    entry.shake.Draw(seconds, strength, options, manager_->random_);
    // Entries are held by unique_ptr, so this address stays good when the entry moves from the
    // pending list to the active one.
    const ShakePath* path = &entry.shake;
    Weak<GameObject> object(&target.gameObject());
    if (kind == ShakeKind::Rotation) {
        entry.apply = [object, path, start = target.localRotation](float t) {
            Transform* tr = Live(object);
            if (tr == nullptr) return false;
            // The offset is in degrees and multiplied on the right, so it turns about the object's
            // own axes. At the end start is written back as it was, free of rounding.
            tr->localRotation = t >= 1.0f ? start : start * glm::quat(glm::radians(path->At(t)));
            return true;
        };
    } else {
        // Position and scale take the offset the same way.
        glm::vec3 Transform::*shaken =
            kind == ShakeKind::Position ? &Transform::localPosition : &Transform::localScale;
        // The member pointer lets one function serve both fields; start is read through it now, so
        // a start of 2 with an offset of 0.3 writes 2.3.
        entry.apply = [object, path, shaken, start = target.*shaken](float t) {
            Transform* tr = Live(object);
            if (tr == nullptr) return false;
            tr->*shaken = t >= 1.0f ? start : start + path->At(t);
            return true;
        };
    }
    return Tween(*manager_, entry.id);
}

Tween TweenMaker::ShakePosition(Transform& target, float duration, ShakeStrength strength,
                                const ShakeOptions& options) {
    return Shake(ShakeKind::Position, target, duration, strength.perAxis, options);
}

Tween TweenMaker::ShakeRotation(Transform& target, float duration, ShakeStrength strength,
                                const ShakeOptions& options) {
    return Shake(ShakeKind::Rotation, target, duration, strength.perAxis, options);
}

Tween TweenMaker::ShakeScale(Transform& target, float duration, ShakeStrength strength,
                             const ShakeOptions& options) {
    return Shake(ShakeKind::Scale, target, duration, strength.perAxis, options);
}

Sequence TweenMaker::CreateSequence() {
    // With no apply, no steps and duration 0, an entry left unfilled completes in its first pass.
    const Tween tween = Add(nullptr, 0.0f, Ease::Linear);
    return Sequence(*manager_, tween.id());
}

}  // namespace glumo
