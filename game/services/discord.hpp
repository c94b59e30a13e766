#pragma once

#include "engine/core/Component.hpp"
#include "game/services/LinkSettings.hpp"

namespace glumo::game {

// The community button: opens the invite to the game's community chat outside the game.
class discord : public Component {
public:
    static constexpr const char* kAddress = LinkSettings::kCommunityInviteUrl;

    // Button handler: opens the community invite address through the platform's web opener.
    void discordac();
};

}  // namespace glumo::game
