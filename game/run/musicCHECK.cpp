/*
 * Applies the saved sound switch to the run's sound objects at scene start.
 */
#include "game/run/musicCHECK.hpp"

#include "engine/store/SettingsStore.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/run/Paused.hpp"

namespace glumo::game {

void musicCHECK::Start() {
    kontrol = store().Get(keys::kMusic);
    // `kontrol` is already filled here, so it can be read even without `sesler`.
    if (sesler == nullptr) return;
    if (kontrol == values::kOn) {
        sesler->SetSoundActive(true);
    } else if (kontrol == values::kOff) {
        sesler->SetSoundActive(false);
    }
}

}  // namespace glumo::game
