/*
 * Turns a tap on a colour button into either a saved choice or a pending purchase, handing the
 * colour's name to RenkSatinal through `satin`.
 */
#include "game/shop/RenkSeC.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/shop/RenkSatinal.hpp"
#include "game/shop/ShopFrames.hpp"

namespace glumo::game {

void RenkSeC::renkdegis() {
    butonismi = gameObject().name();
    const auto colour = catalogue::ColourIndex(butonismi);
    if (!colour) return;
    const glm::vec2 frame = catalogue::kColourFrames[*colour];
    if (butonismi != values::kDefaultColour) {
        alinabilir = store().Get(keys::OwnershipKey(butonismi));
        // Here 1 means still for sale, the reverse of the skin flags; RenkSatinal::Renkal() writes
        // 0 once the colour is bought.
        if (alinabilir == 1) {
            if (SAtinal != nullptr) SAtinal->SetActive(true);
            if (satin != nullptr) satin->renk = butonismi;
            return;
        }
    }
    store().Set(keys::kRenk, butonismi);
    if (kenarlik != nullptr) kenarlik->SetAnchoredPosition(frame);
}

}  // namespace glumo::game
