/*
 * Rewrites the label on each enable; with either reference unset, the text stays unchanged.
 */
#include "game/run/RunScoreText.hpp"

#include "engine/ui/Text.hpp"
#include "game/run/Score.hpp"

namespace glumo::game {

void RunScoreText::OnEnable() {
    if (s == nullptr || text == nullptr) return;
    text->text = kPrefix + Score::Format(s->scoreartis);
}

}  // namespace glumo::game
