/*
 * Ties a hint object's visibility to the application's hint flag and to the first swipe.
 */
#include "game/presentation/FirstRunHint.hpp"

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "game/run/Swipe.hpp"

namespace glumo::game {

void FirstRunHint::Start() {
    if (hint != nullptr) hint->SetActive(engine().application().showHints);
}

void FirstRunHint::Update() {
    if (hint == nullptr || swipe == nullptr || !hint->activeSelf()) return;
    if (swipe->SwipeLeft() || swipe->SwipeRight() || swipe->SwipeUp() || swipe->SwipeDown()) {
        hint->SetActive(false);
        // The flag lives in the application, so a later Start reads false and keeps the hint
        // hidden.
        engine().application().showHints = false;
    }
}

}  // namespace glumo::game
