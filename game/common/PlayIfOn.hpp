#pragma once

#include <string_view>

#include "engine/audio/AudioSource.hpp"
#include "game/common/SaveKeys.hpp"

namespace glumo::game {

// Every sound effect of the game plays only while the sound switch reads "on"; a sound object the
// scene left unset plays nothing.
inline void PlayIfOn(AudioSource* source, std::string_view soundSwitch) {
    if (source != nullptr && soundSwitch == values::kOn) source->Play();
}

}  // namespace glumo::game
