/*
 * A button press goes straight to the web opener; nothing is kept.
 */
#include "game/services/starVote.hpp"

#include "engine/sdk/PlatformServices.hpp"

namespace glumo::game {

void starVote::starvoid() {
    sdk().web().Open(kAddress);
}

}  // namespace glumo::game
