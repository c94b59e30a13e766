#pragma once

#include "engine/core/Component.hpp"
#include "game/services/LinkSettings.hpp"

namespace glumo::game {

// The rating button: opens the game's store page, where the player can rate it.
class starVote : public Component {
public:
    static constexpr const char* kAddress = LinkSettings::kStorePageUrl;

    // Button handler: opens the store page address through the platform's web opener.
    void starvoid();
};

}  // namespace glumo::game
