#pragma once

#include <cstdint>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

namespace glumo {

class Log;

// A captured frame: RGBA, 8 bits a channel, rows from the top of the picture down.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at x from the left and y from the top; (0, 0, 0, 0) outside the picture.
    [[nodiscard]] glm::u8vec4 At(int x, int y) const;
    // Writes a PNG file; false, with a log line naming the file, when it cannot.
    bool SavePng(const std::string& file, Log& log) const;
};

}  // namespace glumo
