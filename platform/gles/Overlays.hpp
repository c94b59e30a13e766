#pragma once

#include <optional>
#include <string>

#include "engine/ui/Rect.hpp"

namespace glumo {

// What is drawn over the interface in place of a phone's own screens, and the notice about saved
// progress: each one is drawn when it is there, where OverlayLayout puts it.
struct Overlays {
    // The simulated advert network's banner strip, in window pixels (y up).
    std::optional<Rect> banner;
    // The notice after a share handed to the desktop.
    std::optional<std::string> shareNotice;
    // What the player should know about their saved progress.
    std::optional<std::string> storeNotice;
    // The rewarded advert's full-screen panel, by the real seconds left until its reward.
    std::optional<double> rewardedSecondsLeft;
};

}  // namespace glumo
