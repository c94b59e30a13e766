#include "game/run/KarakterHARAKET.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Wiring.hpp"
#include "engine/log/Log.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/Swipe.hpp"

namespace glumo::game {

void KarakterHARAKET::Start() {
    ReportUnwired(*this, MissingRequired(*this), "no steering");
}

void KarakterHARAKET::Update() {
    if (swipeControls == nullptr || k == nullptr) return;

    // The lane changes first, then the character follows it; the road edge stops it.
    if (swipeControls->SwipeLeft() && durum >= 1) {
        --durum;
        k->Sol();
    }
    if (swipeControls->SwipeRight() && durum <= 1) {
        ++durum;
        k->Sag();
    }
    // Only from the road: an up swipe in the air does nothing.
    if (swipeControls->SwipeUp() && k->zipladurum == 1) k->zipla();
    // Everywhere but in a jetpack flight.
    if (swipeControls->SwipeDown() && k->yeri == 0) k->yerin();
}

}  // namespace glumo::game
