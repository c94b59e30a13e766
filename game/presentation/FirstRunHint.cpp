/*
 * Shows the hint at the start and hides it at the first swipe or at game over, after which Update
 * returns early.
 */
#include "game/presentation/FirstRunHint.hpp"

#include "engine/core/Application.hpp"
#include "engine/core/GameObject.hpp"
#include "game/run/Swipe.hpp"

namespace glumo::game {

void FirstRunHint::Start() {
    if (hint != nullptr) hint->SetActive(application().showHints);
}

void FirstRunHint::Update() {
    if (hint == nullptr || swipe == nullptr || !hint->activeSelf()) return;
    // Checked before the swipes, so one made in the same frame leaves showHints on.
    if (gameOver != nullptr && gameOver->activeInHierarchy()) {
        hint->SetActive(false);
        return;
    }
    if (swipe->SwipeLeft() || swipe->SwipeRight() || swipe->SwipeUp() || swipe->SwipeDown()) {
        hint->SetActive(false);
        application().showHints = false;
    }
}

}  // namespace glumo::game
