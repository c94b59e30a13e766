#include "platform/gles/OverlayLayout.hpp"

#include <algorithm>
#include <cmath>

namespace glumo {

Rect OverlayLayout::AdvertClose(glm::vec2 screen) {
    const float side = std::clamp(std::min(screen.x, screen.y) * 0.1f, 40.0f, 120.0f);
    const float margin = side * 0.3f;
    return Rect{glm::vec2(screen.x - margin - side, screen.y - margin - side), glm::vec2(side)};
}

Rect OverlayLayout::AdvertCountdown(glm::vec2 screen) {
    const float side = std::min(screen.x, screen.y) * 0.35f;
    return Rect{screen * 0.5f - glm::vec2(side * 0.5f), glm::vec2(side)};
}

Rect OverlayLayout::AdvertTitle(glm::vec2 screen) {
    const Rect countdown = AdvertCountdown(screen);
    const float height = TextSize(screen, 0.06f) * 1.6f;
    return Rect{glm::vec2(0.0f, countdown.max().y + height * 0.5f), glm::vec2(screen.x, height)};
}

Rect OverlayLayout::Notice(glm::vec2 screen) {
    // Near the top, under the menu's corner buttons: the share button it answers and its row sit
    // low on a standing screen and low on the right of a lying one.
    const float width = screen.x * 0.9f;
    // A standing screen's narrow box wraps the message into more lines; a lying one has less room
    // above its buttons.
    const float lines = screen.y > screen.x ? 5.0f : 3.6f;
    const float height = std::max(TextSize(screen, 0.035f) * lines, 60.0f);
    const float top = screen.y * (1.0f - kNoticeTopMargin);
    return Rect{glm::vec2((screen.x - width) * 0.5f, top - height), glm::vec2(width, height)};
}

float OverlayLayout::BannerDensity(glm::vec2 screen) {
    constexpr glm::vec2 kPhone{360.0f, 640.0f};
    const float density = std::min(screen.x / kPhone.x, screen.y / kPhone.y);
    return std::isfinite(density) && density > 0.0f ? density : 1.0f;
}

Rect OverlayLayout::StoreNotice(glm::vec2 screen) {
    const float width = screen.x * 0.9f;
    const float height = std::max(TextSize(screen, 0.035f) * 3.4f, 50.0f);
    const float top = std::min(screen.y * 0.8f, Notice(screen).min.y - 4.0f);
    return Rect{glm::vec2((screen.x - width) * 0.5f, top - height), glm::vec2(width, height)};
}

float OverlayLayout::TextSize(glm::vec2 screen, float share) {
    return std::max(std::min(screen.x, screen.y) * share, 10.0f);
}

}  // namespace glumo
