#pragma once

#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/tween/Ease.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/ShakePath.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenEntry.hpp"

namespace glumo {

class Log;
class Material;
class Random;
class Rigidbody;
class Time;
class Transform;

// One axis of a vector.
enum class Axis { X, Y, Z };

// Every running tween of the game, advanced once per frame by the engine (frame step 6).
//
// A tween starts from the value its target has when the tween is made and first moves in the
// next tween pass, by that frame's scaled time (unscaled on request). Tweens that finish in one
// pass complete in the order they were made. A tween made during the pass (from a callback)
// waits for the next pass; kills during the pass take effect at once. A tween whose target (or
// owner, see Tween::SetOwner) is destroyed dies with it, silently, and never touches it again.
class TweenManager {
public:
    // Reads frame times from time, draws shakes from random, reports bad durations to log.
    TweenManager(Time& time, Random& random, Log& log);
    // Drops every tween; no callback runs.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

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

    // Shakes of the local position, rotation (strength in degrees) and scale; see ShakePath for
    // the rule. A float strength bounds the length of each offset, a vector each axis. A shake
    // ends exactly on the value it started from. Linear unless an ease is set.
    Tween ShakePosition(Transform& target, float duration, float strength, const ShakeOptions& options = {});
    Tween ShakePosition(Transform& target, float duration, const glm::vec3& strength,
                        const ShakeOptions& options = {});
    Tween ShakeRotation(Transform& target, float duration, float strength, const ShakeOptions& options = {});
    Tween ShakeRotation(Transform& target, float duration, const glm::vec3& strength,
                        const ShakeOptions& options = {});
    Tween ShakeScale(Transform& target, float duration, float strength, const ShakeOptions& options = {});
    Tween ShakeScale(Transform& target, float duration, const glm::vec3& strength,
                     const ShakeOptions& options = {});

    // An empty sequence; fill it with AppendInterval / AppendCallback before the next pass.
    Sequence CreateSequence();

    // Stops that tween without completing it; unknown or ended ids are ignored.
    void Kill(TweenId id);
    // Stops every tween without completing any; tweens made afterwards run normally.
    void KillAll();
    // Tweens running or waiting for their first pass.
    [[nodiscard]] std::size_t count() const;

private:
    // The engine runs the tween pass; handles reach their entries.
    friend class Engine;
    friend class Tween;

    // One tween pass (frame step 6).
    void Update();
    // The entry of a tween, killed ones included; nullptr once it is removed.
    [[nodiscard]] TweenEntry* Find(TweenId id) const;

    enum class ShakeKind { Position, Rotation, Scale };

    Tween Add(TweenApply apply, float duration, Ease ease);
    // A fresh entry waiting for the next pass, reused from a finished one when there is one.
    TweenEntry& NewEntry(float duration, Ease ease);
    Tween Shake(ShakeKind kind, Transform& target, float duration, const glm::vec3& strength,
                const ShakeOptions& options);
    void Advance(TweenEntry& entry);
    void Compact();
    [[nodiscard]] float CheckedDuration(float duration) const;

    Time& time_;
    Random& random_;
    Log& log_;
    // Both in the order made, so by id: Find searches them by halves.
    std::vector<std::unique_ptr<TweenEntry>> active_;
    std::vector<std::unique_ptr<TweenEntry>> pending_;  // made since the last pass began
    std::vector<std::unique_ptr<TweenEntry>> spare_;    // finished, kept for the next tweens
    TweenId nextId_ = 1;
    bool updating_ = false;
};

}  // namespace glumo
