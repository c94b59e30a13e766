/*
 * Opens one fixed web address through the engine's SDK services, keeping no state.
 */
#include "game/services/discord.hpp"

#include "engine/Engine.hpp"
#include "engine/sdk/PlatformServices.hpp"

namespace glumo::game {

void discord::discordac() {
    engine().sdk().web().Open(kAddress);
}

}  // namespace glumo::game
