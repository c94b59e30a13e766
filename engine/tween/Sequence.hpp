#pragma once

#include <functional>

#include "engine/tween/Tween.hpp"

namespace glumo {

// A handle to a sequence: a tween made of intervals and callbacks, in the order appended.
// A callback runs once the time of everything appended before it has passed; the completion
// callback runs after the last of them.
class Sequence : public Tween {
public:
    Sequence() = default;
    // Made by the tween library only (TweenMaker::CreateSequence).
    Sequence(TweenManager& manager, TweenId id) : Tween(manager, id) {}

    // Waits that many seconds (negative and non-finite count as 0).
    Sequence& AppendInterval(float seconds);
    // Runs callback at the current end of the sequence.
    Sequence& AppendCallback(std::function<void()> callback);
};

}  // namespace glumo
