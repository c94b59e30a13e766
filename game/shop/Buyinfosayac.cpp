/*
 * Hides an object after it has been active for kSteps fixed updates, counting again from zero
 * whenever it is found inactive.
 */
#include "game/shop/Buyinfosayac.hpp"

#include "engine/core/GameObject.hpp"

namespace glumo::game {

void Buyinfosayac::FixedUpdate() {
    if (buyinfo == nullptr) return;
    if (buyinfo->activeSelf()) {
        ++i;
        if (i == kSteps) {
            buyinfo->SetActive(false);
            i = 0;
        }
    }
    if (!buyinfo->activeSelf()) i = 0;
}

}  // namespace glumo::game
