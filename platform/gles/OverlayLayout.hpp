#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/Rect.hpp"

namespace glumo {

// Where the desktop's stand-ins for phone services sit on a screen of a given size, in window
// pixels (y up): the rewarded advert's panel with its close button, the share notice and the
// notice about saved progress.
// The renderer draws them there and the event mapper takes taps there.
class OverlayLayout {
public:
    // The close "X" of the full-screen advert panel: a square in the upper right corner.
    [[nodiscard]] static Rect AdvertClose(glm::vec2 screen);
    // The box of the countdown seconds, in the middle of the panel.
    [[nodiscard]] static Rect AdvertCountdown(glm::vec2 screen);
    // The panel's title, above the countdown.
    [[nodiscard]] static Rect AdvertTitle(glm::vec2 screen);
    // The share notice: a wide box near the top, clear of the corner buttons and of every button
    // of the menu, whose share button it answers.
    static constexpr float kNoticeTopMargin = 0.065f;  // a share of the screen's height
    [[nodiscard]] static Rect Notice(glm::vec2 screen);
    // Screen pixels per density-independent pixel of the banner: the window taken as a phone
    // 360 by 640 of them, by the smaller ratio as the game's screens are, so the banner keeps its
    // place beside them at any window shape and pixel density.
    [[nodiscard]] static float BannerDensity(glm::vec2 screen);
    // The notice about saved progress: a wide box in the upper part of the screen, below the
    // score and clear of the share notice.
    [[nodiscard]] static Rect StoreNotice(glm::vec2 screen);
    // A text size in pixels that suits the screen (a share of its smaller side).
    [[nodiscard]] static float TextSize(glm::vec2 screen, float share);
};

}  // namespace glumo
