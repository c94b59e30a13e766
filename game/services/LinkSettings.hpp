#pragma once

namespace glumo::game {

// The game's two web addresses: configuration, kept in this one place. Until the real pages
// exist they live under the reserved .example domain; a release build puts the real ones here.
struct LinkSettings {
    // The game's page in the app store, where a player rates it; the share message ends with it.
    static constexpr const char* kStorePageUrl = "https://glumo.example/store";
    // An invite to the game's community chat.
    static constexpr const char* kCommunityInviteUrl = "https://glumo.example/community";
};

}  // namespace glumo::game
