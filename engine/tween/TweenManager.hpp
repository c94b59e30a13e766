#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenEntry.hpp"
#include "engine/tween/TweenMaker.hpp"

namespace glumo {

class Log;
class Random;
class Time;
class Tracked;

// Every running tween of the game, advanced once per frame by the engine (frame step 6).
//
// A tween starts from the value its target has when the tween is made and first moves in the
// next tween pass, by that frame's scaled time (unscaled on request). Tweens that finish in one
// pass complete in the order they were made. A tween made during the pass (from a callback)
// waits for the next pass; kills during the pass take effect at once. A tween whose target (or
// owner, see Tween::SetOwner) is destroyed dies with it, silently, and never touches it again.
//
// The manager is also the maker of tweens tied to no component (see TweenMaker).
class TweenManager : public TweenMaker {
public:
    // Reads frame times from time, draws shakes from random, reports bad durations to log.
    TweenManager(Time& time, Random& random, Log& log);
    // Drops every tween; no callback runs.
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Stops that tween without completing it; unknown or ended ids are ignored.
    void Kill(TweenId id);
    // Stops every tween without completing any; tweens made afterwards run normally.
    void KillAll();
    // Tweens running or waiting for their first pass.
    [[nodiscard]] std::size_t count() const;

private:
    // The engine runs the tween pass; handles reach their entries; makers add them.
    friend class Engine;
    friend class Tween;
    friend class TweenMaker;

    // One tween pass (frame step 6).
    void Update();
    // The entry of a tween, killed ones included; nullptr once it is removed.
    [[nodiscard]] TweenEntry* Find(TweenId id) const;

    // A fresh entry waiting for the next pass, tied to owner unless that is nullptr; reused from
    // a finished one when there is one.
    TweenEntry& NewEntry(const Tracked* owner, float duration, Ease ease);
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
