/*
 * Hides whichever of its two panels are set, so an instance may leave either pointer null.
 */
#include "game/shop/satinalkapat.hpp"

#include "engine/core/GameObject.hpp"

namespace glumo::game {

void satinalkapat::satinalkapa() {
    if (satinalmenu != nullptr) satinalmenu->SetActive(false);
    if (nogem != nullptr) nogem->SetActive(false);
}

void satinalkapat::hatsatinalkapa() {
    satinalkapa();
}

}  // namespace glumo::game
