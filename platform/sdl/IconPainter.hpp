#pragma once

#include <cstdint>
#include <vector>

namespace glumo {

// The game's icon, drawn in code at any size so the repository carries no picture: the ball on
// the road under a clear sky, a gem beside it, on a rounded square. The window shows it, and the
// build writes it in the icon theme's sizes.
class IconPainter {
public:
    // RGBA pixels, rows from the top, `size` by `size` (at least 1), edges smoothed.
    [[nodiscard]] static std::vector<std::uint8_t> Paint(int size);
};

}  // namespace glumo
