#pragma once

#include <cstdlib>
#include <string>

namespace glumo::testing {

// True when there is an X display to open a window on (scripts/test provides one with Xvfb).
inline bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace glumo::testing
