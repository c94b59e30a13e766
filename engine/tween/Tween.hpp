#pragma once

#include <functional>

#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenEntry.hpp"

namespace glumo {

class TweenManager;
class Tracked;

// A handle to a running tween, cheap to copy and safe to keep: once the tween has finished or
// been killed, every call on it does nothing. A default-made handle refers to no tween.
class Tween {
public:
    Tween() = default;
    // Made by the tween library only (TweenMaker, TweenManager).
    Tween(TweenManager& manager, TweenId id) : manager_(&manager), id_(id) {}

    // The ease curve; out-quad unless set (shakes and sequences: linear).
    Tween& SetEase(Ease ease);
    // Runs on unscaled time, so it goes on at time scale 0; scaled time otherwise.
    Tween& SetUnscaled(bool unscaled = true);
    // Called once when the tween completes, never when it is killed. Replaces an earlier one.
    Tween& OnComplete(std::function<void()> callback);
    // The tween also dies, without completing, once owner is destroyed: tie a tween whose
    // callbacks use a component to that component.
    Tween& SetOwner(const Tracked& owner);
    // Stops the tween where it is, without completing it.
    void Kill();

    // True while the tween runs (not finished, not killed).
    [[nodiscard]] bool active() const;
    [[nodiscard]] TweenId id() const { return id_; }

protected:
    [[nodiscard]] TweenEntry* entry() const;

private:
    TweenManager* manager_ = nullptr;
    TweenId id_ = 0;
};

}  // namespace glumo
