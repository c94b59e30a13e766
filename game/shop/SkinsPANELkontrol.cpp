/*
 * Runs the skin shop from saved flags to worn skin. Start() turns the ownership flags into visible
 * or hidden price tags, and satinalac() later judges ownership by those tags alone, so Start() has
 * to run first. A tap on an unowned skin leaves its number in the store, where SKinAL() picks it
 * up, so the two can run on different instances.
 */
#include "game/shop/SkinsPANELkontrol.hpp"

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/GemMath.hpp"
#include "game/common/PlayIfOn.hpp"
#include "game/common/RefusalShake.hpp"
#include "game/common/SetActive.hpp"
#include "game/shop/ShopFrames.hpp"

namespace glumo::game {

void SkinsPANELkontrol::Start() {
    const auto skins = Skins();
    for (std::size_t i = 0; i < skins.size() && i < PriceTags().size(); ++i) {
        if (store().Get(keys::OwnershipKey(skins[i])) == 1) SetActive(*PriceTags()[i], false);
    }
    const std::string worn = store().Get(keys::kSkin);
    if (skinKENARlik == nullptr) return;
    if (worn.empty()) {
        skinKENARlik->SetAnchoredPosition(catalogue::NoSkinFrame());
    } else if (const auto skin = catalogue::SkinIndex(worn)) {
        // A saved name the catalogue lacks leaves the frame where it is.
        skinKENARlik->SetAnchoredPosition(catalogue::SkinFrame(*skin));
    }
}

void SkinsPANELkontrol::satinalac() {
    butonismi = gameObject().name();
    const auto skin = catalogue::SkinButtonIndex(butonismi);
    if (!skin) return;
    const GameObject* tag = *PriceTags()[*skin];
    // An unset tag counts as owned, just like a hidden one.
    if (tag != nullptr && tag->activeSelf()) {
        SetActive(SKinBUYpanel, true);
        // Stored counting from 1: "orangebtn" is at index 1 and saves 2, which SKinAL() turns back
        // into 1.
        store().Set(keys::kSkinDeger, static_cast<std::int32_t>(*skin) + 1);
        return;
    }
    if (skinKENARlik != nullptr) skinKENARlik->SetAnchoredPosition(catalogue::SkinFrame(*skin));
    store().Set(keys::kSkin, Skins()[*skin]);
}

void SkinsPANELkontrol::SKinAL() {
    // Ends any earlier shake at normal size, so a new one doesn't start from a distorted scale.
    if (Camera != nullptr) Camera->transform().localScale = glm::vec3(1.0f);
    skindeger = store().Get(keys::kSkinDeger);
    gem = store().Get(keys::kGem);
    // Exactly the price is enough. This test comes before the check of the skin number, so too few
    // gems are refused whatever number is stored.
    if (gem < satdeger) {
        kontrol = store().Get(keys::kMusic);
        kamerayiSalla();
        SetActive(nogem, true);
        PlayIfOn(ERRORsfx, kontrol);
        return;
    }
    // "skindeger" holds 1, 2 or 3 for the three skins; anything else buys nothing.
    if (skindeger < 1 || static_cast<std::size_t>(skindeger) > Skins().size()) return;
    // The range check above makes this subtraction and the lookups below valid: 3 becomes index 2,
    // the last skin.
    const auto skin = static_cast<std::size_t>(skindeger - 1);
    const char* name = Skins()[skin];
    {
        // The worn skin, the flag and the debit reach the save together or not at all.
        auto purchase = store().BeginTransaction();
        if (skinKENARlik != nullptr) skinKENARlik->SetAnchoredPosition(catalogue::SkinFrame(skin));
        store().Set(keys::kSkin, name);
        store().Set(keys::OwnershipKey(name), 1);
        GemMath::Debit(store(), satdeger);
        // Must follow the debit, so that the counter shows the reduced count.
        gem = store().Get(keys::kGem);
        t = ta != nullptr ? ta->GetComponent<Text>() : nullptr;
        if (t != nullptr) t->text = std::to_string(gem);
        // Hiding the tag also makes satinalac() treat the skin as owned from the next tap.
        SetActive(*PriceTags()[skin], false);
        SetActive(SKinBUYpanel, false);
    }
    kontrol = store().Get(keys::kMusic);
    PlayIfOn(satinalSFX, kontrol);
    // Off and on again, so the effect starts over.
    SetActive(satinalindiVFX, false);
    SetActive(satinalindiVFX, true);
}

// Ownership flags and price tags stay as they are, so a skin taken off can be put on again without
// paying.
void SkinsPANELkontrol::noneSkin() {
    store().Set(keys::kSkin, "");
    if (skinKENARlik != nullptr) skinKENARlik->SetAnchoredPosition(catalogue::NoSkinFrame());
}

void SkinsPANELkontrol::kamerayiSalla() {
    if (Camera != nullptr) RefusalShake::Start(tweens(), Camera->transform(), application());
}

}  // namespace glumo::game
