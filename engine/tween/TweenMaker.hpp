#pragma once

#include <glm/glm.hpp>
#include <string_view>

#include "engine/tween/Ease.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/ShakePath.hpp"
#include "engine/tween/Tween.hpp"

namespace glumo {

class Material;
class Rigidbody;
class Tracked;
class Transform;
class TweenManager;

// One axis of a vector.
enum class Axis { X, Y, Z };

// How far a shake swings: one float bounds the length of each offset, a vector each axis
// (strength in degrees for rotation).
struct ShakeStrength {
    ShakeStrength(float uniform) : perAxis(uniform) {}       // NOLINT: implicit on purpose
    ShakeStrength(const glm::vec3& axes) : perAxis(axes) {}  // NOLINT: implicit on purpose
    glm::vec3 perAxis;
};

// The ways to make a tween, each in one place. A maker adds its tweens to a manager and, when it
// has an owner, ties each one to it (Tween::SetOwner) as it is made, so it dies, without
// completing, once the owner is destroyed. The manager itself is the maker with no owner
// (engine().tweens()); a component's tweens() is one owned by the component. A cheap value.
class TweenMaker {
public:
    // Tweens made here go to manager and die with owner, when there is one (nullptr: none).
    TweenMaker(TweenManager& manager, const Tracked* owner) : manager_(&manager), owner_(owner) {}

    // World position of the object to `to` over `duration` seconds; snapping rounds to whole units.
    Tween Move(Transform& target, const glm::vec3& to, float duration, bool snapping = false);
    // One axis of the world position; the other two stay free for others to change meanwhile.
    Tween Move(Transform& target, Axis axis, float to, float duration, bool snapping = false);
    // Local scale to `to`.
    Tween Scale(Transform& target, const glm::vec3& to, float duration);
    // Local scale to `to` on all three axes.
    Tween Scale(Transform& target, float to, float duration);

    // A colour property of the material ("_Tint", Material::kMainColor ...).
    Tween Color(Material& target, std::string_view property, const glm::vec4& to, float duration);
    // The material's main colour.
    Tween Color(Material& target, const glm::vec4& to, float duration);
    // The body's position, moved through the body so its contacts stay right.
    Tween MoveBody(Rigidbody& target, const glm::vec3& to, float duration, bool snapping = false);
    // One axis of the body's position.
    Tween MoveBody(Rigidbody& target, Axis axis, float to, float duration, bool snapping = false);

    // Shakes of the local position, rotation and scale; see ShakePath for the rule. A shake ends
    // exactly on the value it started from. Linear unless an ease is set.
    Tween ShakePosition(Transform& target, float duration, ShakeStrength strength,
                        const ShakeOptions& options = {});
    Tween ShakeRotation(Transform& target, float duration, ShakeStrength strength,
                        const ShakeOptions& options = {});
    Tween ShakeScale(Transform& target, float duration, ShakeStrength strength,
                     const ShakeOptions& options = {});

    // An empty sequence; fill it with AppendInterval / AppendCallback before the next pass.
    Sequence CreateSequence();

protected:
    [[nodiscard]] TweenManager& manager() const { return *manager_; }

private:
    enum class ShakeKind { Position, Rotation, Scale };

    // Out-quad is every value tween's default ease.
    Tween Add(TweenApply apply, float duration, Ease ease = Ease::OutQuad);
    Tween Shake(ShakeKind kind, Transform& target, float duration, const glm::vec3& strength,
                const ShakeOptions& options);

    TweenManager* manager_;
    const Tracked* owner_;
};

}  // namespace glumo
