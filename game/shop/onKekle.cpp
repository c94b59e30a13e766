#include "game/shop/onKekle.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/GemMath.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/ShopCatalogue.hpp"

namespace glumo::game {

void onKekle::gemsatinal(std::int32_t miktar) {
    GemMath::Credit(store(), miktar);
    ShowCount();
}

void onKekle::onKekleGEM() {
    GemMath::Credit(store(), kGift);
    ShowCount();
}

void onKekle::ikibescikar() {
    GemMath::Debit(store(), kColourPrice);
    ShowCount();
}

void onKekle::ShowCount() {
    // What the store holds now, not what was computed: the counter never shows a count the save lacks.
    ii = store().Get(keys::kGem);
    t = ta != nullptr ? ta->GetComponent<Text>() : nullptr;
    if (t != nullptr) t->text = std::to_string(ii);
}

}  // namespace glumo::game
