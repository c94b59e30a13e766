/*
 * Reads the save once at shop start and moves the shop's display to match it. Start fills the gem
 * counter, then handles the colours and then the hats, each with a selection frame and price tags.
 * The save is only read on this path; noneHattiklandi is the one method here that writes to it.
 */
#include "game/shop/GEMiMarketeYukle.hpp"

#include <array>
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/shop/HaTBUY.hpp"
#include "game/shop/RenkSatinal.hpp"
#include "game/shop/ShopFrames.hpp"

namespace glumo::game {

void GEMiMarketeYukle::Start() {
    ii = store().Get(keys::kGem);
    t = ta != nullptr ? ta->GetComponent<Text>() : nullptr;
    if (t != nullptr) t->text = std::to_string(ii);
    kenarlikyeriilk();
    // Each colour for sale paired with its tag: a flag of 0 (or none) is an owned colour.
    const auto colours = Colours();
    // Starts at 1, since entry 0 is not among the colours for sale. The same index picks the
    // colour's name and its tag, so both lists must keep the same order.
    for (std::size_t i = 1; i < colours.size(); ++i) {
        GameObject* tag = r != nullptr ? r->PriceTag(i) : nullptr;
        if (tag != nullptr && store().Get(keys::OwnershipKey(colours[i].name)) == 0) tag->SetActive(false);
    }
    hatkenarlikyeriilk();
}

void GEMiMarketeYukle::noneHattiklandi() {
    if (hatkenarlik != nullptr) hatkenarlik->SetAnchoredPosition(catalogue::kNoHatFrame);
    store().Set(keys::kHat, values::kNone);
}

void GEMiMarketeYukle::kenarlikyeriilk() {
    renk = store().Get(keys::kRenk);
    // The index is optional: a saved name outside the catalogue gives none, and the frame is not
    // moved.
    const auto colour = catalogue::ColourIndex(renk);
    if (colour && kenarlik != nullptr) kenarlik->SetAnchoredPosition(catalogue::kColourFrames[*colour]);
}

void GEMiMarketeYukle::hatkenarlikyeriilk() {
    hat = store().Get(keys::kHat);
    // The flag fields in catalogue order, "angel" to "lufi".
    const std::array<std::int32_t*, 7> flags{&angeld, &cicekd, &sihirdr, &noelld, &hasird, &kovboyd, &lufid};
    const auto hats = Hats();
    // Flags and hats pair up by position, 0 for "angel" to 6 for "lufi", so a hat moved in the
    // catalogue needs its flag moved too.
    for (std::size_t i = 0; i < flags.size() && i < hats.size(); ++i) {
        *flags[i] = store().Get(keys::OwnershipKey(hats[i]));
    }
    if (hatkenarlik != nullptr) {
        if (const auto worn = catalogue::HatIndex(hat)) {
            hatkenarlik->SetAnchoredPosition(catalogue::HatFrame(*worn));
        } else if (hat == values::kNone) {
            hatkenarlik->SetAnchoredPosition(catalogue::kNoHatFrame);
        }
    }
    if (h == nullptr) return;
    const auto tags = h->PriceTags();
    for (std::size_t i = 0; i < flags.size(); ++i) {
        // Hats count the other way round from colours: 1 means owned here, while a colour is owned
        // at 0. PriceTags gives the addresses of the tag fields, so `*tags[i]` is the tag itself
        // and may be null.
        if (*flags[i] == 1 && *tags[i] != nullptr) (*tags[i])->SetActive(false);
    }
}

}  // namespace glumo::game
