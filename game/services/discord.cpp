/*
 * A button press goes straight to the web opener; nothing is kept.
 */
#include "game/services/discord.hpp"

#include "engine/sdk/PlatformServices.hpp"

namespace glumo::game {

void discord::discordac() {
    sdk().web().Open(kAddress);
}

}  // namespace glumo::game
