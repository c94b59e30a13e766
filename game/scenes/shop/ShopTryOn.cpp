/*
 * Works out in every pass which colour, hat and skin the display ball wears and hands them to the
 * preview. It starts from the choices kept in the settings store and lets an open buy panel
 * replace its own one, so closing the panel brings the stored look back without an undo step. The
 * store is only read here.
 */
#include "game/scenes/shop/ShopTryOn.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/scenes/kit/BallPreview.hpp"
#include "game/scenes/shop/ShopTexts.hpp"
#include "game/shop/RenkSatinal.hpp"
#include "game/shop/ShopFrames.hpp"

namespace glumo::game {

namespace {

bool Shown(const GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

void Name(Text* text, const char* name) {
    if (text != nullptr && name != nullptr) text->text = name;
}

}  // namespace

void ShopTryOn::Start() {
    LateUpdate();
}

void ShopTryOn::LateUpdate() {
    if (preview == nullptr) return;
    std::string colour = store().Get(keys::kRenk);
    std::string hat = store().Get(keys::kHat);
    std::string skin = store().Get(keys::kSkin);
    if (Shown(colourBuyPanel) && colourPurchase != nullptr) {
        // A name the catalogue does not know leaves the stored colour on the ball and the label as
        // it was.
        if (const auto waiting = catalogue::ColourIndex(colourPurchase->renk)) {
            colour = colourPurchase->renk;
            Name(colourName, shoptexts::kColourNames[*waiting]);
            if (colourSwatch != nullptr) colourSwatch->color = Colours()[*waiting].tint;
        }
    }
    if (Shown(hatBuyPanel)) {
        hat = store().Get(keys::kHatDurum);
        if (const auto waiting = catalogue::HatIndex(hat)) Name(hatName, shoptexts::kHatNames[*waiting]);
    }
    if (Shown(skinBuyPanel)) {
        const std::int32_t waiting = store().Get(keys::kSkinDeger);
        // The stored number counts from 1, so 1 picks Skins()[0]. With three skins, 0 or 4 fails
        // this test and the ball keeps the stored skin.
        if (waiting >= 1 && static_cast<std::size_t>(waiting) <= Skins().size()) {
            const auto index = static_cast<std::size_t>(waiting - 1);
            skin = Skins()[index];
            Name(skinName, shoptexts::kSkinNames[index]);
        }
    }
    preview->ShowColour(colour);
    preview->ShowHat(hat);
    preview->ShowSkin(skin);
    Sparkle(purchaseEffect, purchaseSparkles, purchaseShown_);
    Sparkle(rewardEffect, rewardSparkles, rewardShown_);
}

// wasShown carries the state of the last pass, so the burst plays only on the change from hidden
// to shown: hidden, shown, shown plays once, in the second pass.
void ShopTryOn::Sparkle(GameObject* effect, ParticleSystem* sparkles, bool& wasShown) {
    const bool shown = Shown(effect);
    if (shown && !wasShown && sparkles != nullptr) sparkles->Play();
    wasShown = shown;
}

}  // namespace glumo::game
