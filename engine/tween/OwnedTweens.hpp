#pragma once

#include <cstddef>

#include "engine/tween/TweenMaker.hpp"
#include "engine/tween/TweenManager.hpp"

namespace glumo {

class Tracked;

// The engine's tweens as one component sees them (Component::tweens()): a maker whose every
// tween is tied to the owner, so it dies, without completing, once the owner is destroyed. Its
// callbacks may use the owner freely. Kill, KillAll and count act on the whole manager, as they
// do there. A tween that must outlive the component that makes it comes from engine().tweens()
// instead. A cheap view, passed by value; take a fresh one from tweens() rather than keeping it,
// as it refers to the owner.
class OwnedTweens : public TweenMaker {
public:
    OwnedTweens(TweenManager& manager, const Tracked& owner) : TweenMaker(manager, &owner) {}

    // Manager-wide, like TweenManager's: any tween by id; every tween of the game, owned or not.
    void Kill(TweenId id) { manager().Kill(id); }
    void KillAll() { manager().KillAll(); }
    [[nodiscard]] std::size_t count() const { return manager().count(); }
};

}  // namespace glumo
