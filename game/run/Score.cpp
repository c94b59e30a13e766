/*
 * Adds the multiplier to the run's score on each counting step and prints it, and keeps the best
 * score in the settings store, from which the high score text is read back.
 */
#include "game/run/Score.hpp"

#include <fmt/format.h>

#include "engine/core/GameObject.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"

namespace glumo::game {

void Score::FixedUpdate() {
    if (!timecheker) return;
    scoreartis += kati;
    skor = skortext != nullptr ? skortext->GetComponent<Text>() : nullptr;
    if (skor != nullptr) skor->text = Format(scoreartis);
}

void Score::yuksekscore() {
    if (highsc == nullptr) return;
    highsc->text = "High Score :" + Format(store().Get(keys::kHighScore));
}

void Score::yuksekscoredegis() {
    // A tie writes nothing and leaves the shown text alone.
    if (scoreartis > store().Get(keys::kHighScore)) {
        store().Set(keys::kHighScore, scoreartis);
        yuksekscore();
    }
}

std::string Score::Format(float value) {
    return fmt::format("{}", value);
}

}  // namespace glumo::game
