/*
 * Puts on owned hats and sells the others in two steps joined by the save. HATbuy, on a hat's own
 * button, stores that hat's name under kHatDurum; HATsatinalBTN, the panel's purchase, reads the
 * name back to learn what to sell. The purchase then either refuses for lack of gems or wears the
 * hat, takes the gems and sets the flag.
 */
#include "game/shop/HaTBUY.hpp"

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/GemMath.hpp"
#include "game/common/PlayIfOn.hpp"
#include "game/common/RefusalShake.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SetActive.hpp"
#include "game/shop/ShopFrames.hpp"

namespace glumo::game {

void HaTBUY::HATbuy() {
    butonismi = gameObject().name();
    // The hat is found from the name of the button's object, so renaming that object in the scene
    // breaks the link; an unknown name does nothing.
    const auto hat = catalogue::HatButtonIndex(butonismi);
    if (!hat) return;
    const char* name = Hats()[*hat];
    const GameObject* tag = *PriceTags()[*hat];
    // A visible tag means the hat is still for sale, so the panel opens. A hidden or unset tag
    // means it can be worn at once.
    if (tag != nullptr && tag->activeSelf()) {
        SetActive(buypanel, true);
    } else {
        if (hatkenarlik != nullptr) hatkenarlik->SetAnchoredPosition(catalogue::HatFrame(*hat));
        store().Set(keys::kHat, name);
    }
    // Stored on both paths, so the purchase step works on the hat pressed last, even if that one
    // is owned.
    store().Set(keys::kHatDurum, name);
}

void HaTBUY::HATsatinalBTN() {
    if (Camera != nullptr) Camera->transform().localScale = glm::vec3(1.0f);
    hattext = store().Get(keys::kHatDurum);
    // The panel may still be open for another hat when an owned hat's row is tapped: an owned
    // hat is never charged for again.
    if (catalogue::HatIndex(hattext) && store().Get(keys::OwnershipKey(hattext)) == 1) {
        SetActive(buypanel, false);
        return;
    }
    iii = store().Get(keys::kGem);
    // Having exactly `satdeger` gems is enough; one fewer is refused, with the save unchanged.
    if (iii < satdeger) {
        kontrol = store().Get(keys::kMusic);
        kamerayiSalla();
        SetActive(nogem, true);
        PlayIfOn(ERRORsfx, kontrol);
        return;
    }
    const auto hat = catalogue::HatIndex(hattext);
    // A stored name that is no hat stops here, before any gems are taken.
    if (!hat) return;
    {
        // The worn hat, the debit and the flag reach the save together or not at all.
        auto purchase = store().BeginTransaction();
        store().Set(keys::kHat, hattext);
        SetActive(buypanel, false);
        GemMath::Debit(store(), satdeger);
        // Read back after the debit, so the counter shows the saved count and not one worked out
        // separately.
        a = store().Get(keys::kGem);
        t = ta != nullptr ? ta->GetComponent<Text>() : nullptr;
        if (t != nullptr) t->text = std::to_string(a);
        SetActive(*PriceTags()[*hat], false);
        if (hatkenarlik != nullptr) hatkenarlik->SetAnchoredPosition(catalogue::HatFrame(*hat));
        store().Set(keys::OwnershipKey(hattext), 1);
    }
    kontrol = store().Get(keys::kMusic);
    PlayIfOn(satinalSFX, kontrol);
    // Off and on again, so the effect starts over.
    SetActive(satinalindiVFX, false);
    SetActive(satinalindiVFX, true);
}

void HaTBUY::kamerayiSalla() {
    if (Camera != nullptr) RefusalShake::Start(tweens(), Camera->transform(), application());
}

// Gives the addresses of the fields, so callers reach the tags as they are set at that moment. The
// order must follow the hat catalogue: index 2 there, the third hat, gets `h3dolar`.
std::array<GameObject**, 7> HaTBUY::PriceTags() {
    return {&h1dolar, &h2dolar, &h3dolar, &h4dolar, &h5dolar, &h6dolar, &h7dolar};
}

std::array<GameObject* const*, 7> HaTBUY::PriceTags() const {
    return {&h1dolar, &h2dolar, &h3dolar, &h4dolar, &h5dolar, &h6dolar, &h7dolar};
}

}  // namespace glumo::game
