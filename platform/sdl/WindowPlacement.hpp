#pragma once

#include <glm/vec2.hpp>
#include <optional>

namespace glumo {

// Where the window opens and how: a size and a position in screen points (none: fit the screen it
// opens on, centred), and whether it fills the screen.
struct WindowPlacement {
    std::optional<glm::ivec2> size;
    std::optional<glm::ivec2> position;
    bool fullscreen = false;
};

}  // namespace glumo
