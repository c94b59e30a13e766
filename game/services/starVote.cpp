/*
 * Opens one fixed web address through the engine's SDK services, keeping no state.
 */
#include "game/services/starVote.hpp"

#include "engine/Engine.hpp"
#include "engine/sdk/PlatformServices.hpp"

namespace glumo::game {

void starVote::starvoid() {
    engine().sdk().web().Open(kAddress);
}

}  // namespace glumo::game
