#pragma once

namespace glumo::game {

// The game's two web addresses: configuration, kept in this one place.
struct LinkSettings {
    // The game's page in the app store, where players rate it.
    static constexpr const char* kStorePage = "https://glumo.example/store";
    // An invite to the game's community chat.
    static constexpr const char* kCommunityInvite = "https://glumo.example/community";
};

}  // namespace glumo::game
