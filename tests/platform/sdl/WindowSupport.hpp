#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace glumo::testing {

// True when there is an X display to open a window on (scripts/test provides one with Xvfb).
inline bool HaveDisplay() {
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0');
}

struct Rgb {
    double r = 0.0, g = 0.0, b = 0.0;
};

// A PNG the game wrote, as 8-bit RGB rows from the top down.
struct Png {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
    // The pixel at x from the left and y from the top (inside the picture).
    [[nodiscard]] const unsigned char* At(int x, int y) const {
        return &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)) *
                    3];
    }
    // The mean colour of rows [from, to).
    [[nodiscard]] Rgb Rows(int from, int to) const;
};

// The picture in the file, or nothing when it is missing or not a PNG.
std::optional<Png> LoadPng(const std::filesystem::path& file);

}  // namespace glumo::testing
