#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <span>

namespace glumo {

// Where the window opens and how: a size and a position in screen points (none: fit the screen it
// opens on, centred), and whether it fills the screen.
struct WindowPlacement {
    std::optional<glm::ivec2> size;
    std::optional<glm::ivec2> position;
    bool fullscreen = false;
};

// The placement to open with on screens of these usable sizes: a size larger than every screen
// (in width or height) is dropped, so the window fits the screen it opens on instead. With no
// screen known, the placement stands.
[[nodiscard]] inline WindowPlacement FitToScreens(WindowPlacement placement,
                                                  std::span<const glm::ivec2> screens) {
    if (!placement.size || screens.empty()) return placement;
    for (const glm::ivec2 screen : screens) {
        if (placement.size->x <= screen.x && placement.size->y <= screen.y) return placement;
    }
    placement.size.reset();
    return placement;
}

}  // namespace glumo
