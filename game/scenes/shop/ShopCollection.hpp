#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Component.hpp"

namespace glumo {
class Text;
}

namespace glumo::game {

class CircularProgressBar;
class ClassicProgressBar;

// Keeps the shop's progress bars on what the player owns: the collection arc on the whole
// catalogue, each category's bar on its kind, with the counts beside them. A colour counts as
// owned unless its flag reads 1 (as a tap decides), a hat or skin when its flag reads exactly 1.
class ShopCollection : public Component {
public:
    CircularProgressBar* collection = nullptr;
    Text* collectionCount = nullptr;
    std::array<ClassicProgressBar*, 3> kinds{};  // colours, hats, skins
    std::array<Text*, 3> kindCounts{};

    void Update() override;

    // Owned items of each kind, from the store: colours, hats, skins.
    [[nodiscard]] std::array<std::size_t, 3> Owned() const;
};

}  // namespace glumo::game
