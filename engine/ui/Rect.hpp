#pragma once

#include <glm/vec2.hpp>

namespace glumo {

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    [[nodiscard]] glm::vec2 max() const { return min + size; }
    [[nodiscard]] glm::vec2 center() const { return min + size * 0.5f; }
    [[nodiscard]] float width() const { return size.x; }
    [[nodiscard]] float height() const { return size.y; }
    // Edges included.
    [[nodiscard]] bool Contains(glm::vec2 point) const {
        const glm::vec2 top = max();
        return point.x >= min.x && point.y >= min.y && point.x <= top.x && point.y <= top.y;
    }
};

}  // namespace glumo
