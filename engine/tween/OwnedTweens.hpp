#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <string_view>

#include "engine/tween/Sequence.hpp"
#include "engine/tween/ShakePath.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenManager.hpp"

namespace glumo {

class Material;
class Rigidbody;
class Tracked;
class Transform;

// The engine's tweens as one component sees them (Component::tweens()): the same ways to make a
// tween as TweenManager, and every tween made here is tied to the owner (Tween::SetOwner), so it
// dies, without completing, once the owner is destroyed. Its callbacks may use the owner freely.
// Kill, KillAll and count act on the whole manager, as they do there. A tween that must outlive
// the component that makes it comes from engine().tweens() instead. A cheap view, passed by value;
// take a fresh one from tweens() rather than keeping it, as it refers to the owner.
class OwnedTweens {
public:
    OwnedTweens(TweenManager& manager, const Tracked& owner) : manager_(&manager), owner_(&owner) {}

    Tween Move(Transform& target, const glm::vec3& to, float duration, bool snapping = false);
    Tween Move(Transform& target, Axis axis, float to, float duration, bool snapping = false);
    Tween Scale(Transform& target, const glm::vec3& to, float duration);
    Tween Scale(Transform& target, float to, float duration);

    Tween Color(Material& target, std::string_view property, const glm::vec4& to, float duration);
    Tween Color(Material& target, const glm::vec4& to, float duration);
    Tween MoveBody(Rigidbody& target, const glm::vec3& to, float duration, bool snapping = false);
    Tween MoveBody(Rigidbody& target, Axis axis, float to, float duration, bool snapping = false);

    Tween ShakePosition(Transform& target, float duration, float strength, const ShakeOptions& options = {});
    Tween ShakePosition(Transform& target, float duration, const glm::vec3& strength,
                        const ShakeOptions& options = {});
    Tween ShakeRotation(Transform& target, float duration, float strength, const ShakeOptions& options = {});
    Tween ShakeRotation(Transform& target, float duration, const glm::vec3& strength,
                        const ShakeOptions& options = {});
    Tween ShakeScale(Transform& target, float duration, float strength, const ShakeOptions& options = {});
    Tween ShakeScale(Transform& target, float duration, const glm::vec3& strength,
                     const ShakeOptions& options = {});

    Sequence CreateSequence();

    // Manager-wide, like TweenManager's: any tween by id; every tween of the game, owned or not.
    void Kill(TweenId id) { manager_->Kill(id); }
    void KillAll() { manager_->KillAll(); }
    [[nodiscard]] std::size_t count() const { return manager_->count(); }

private:
    Tween Own(Tween tween) const;

    TweenManager* manager_;
    const Tracked* owner_;
};

}  // namespace glumo
