#include "game/shop/RenkSatinal.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/common/PlayIfOn.hpp"
#include "game/common/RefusalShake.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SetActive.hpp"
#include "game/shop/RenkSeC.hpp"
#include "game/shop/ShopFrames.hpp"
#include "game/shop/onKekle.hpp"

namespace glumo::game {

void RenkSatinal::Renkal() {
    // A shake left over from an earlier press ends at rest; the next one starts from there.
    if (caamera != nullptr) caamera->transform().localScale = glm::vec3(1.0f);
    t = store().Get(keys::kGem);
    if (t < kColourPrice) {
        kontrol = store().Get(keys::kMusic);
        PlayIfOn(ERROR, kontrol);
        SetActive(nogem, true);
        if (caamera != nullptr) RefusalShake::Start(tweens(), caamera->transform(), application());
        return;
    }
    // Only the colours for sale, from "mavi2" on; the panel opened for one of them.
    const auto colour = catalogue::ColourIndex(renk);
    if (!colour || *colour == 0) return;
    {
        // The debit, the flag and the choice reach the save together or not at all.
        auto purchase = store().BeginTransaction();
        store().Set(keys::kRenk, renk);
        if (a != nullptr) a->ikibescikar();
        if (r != nullptr && r->kenarlik != nullptr)
            r->kenarlik->SetAnchoredPosition(catalogue::kColourFrames[*colour]);
        if (r != nullptr) SetActive(r->SAtinal, false);
        SetActive(PriceTag(*colour), false);
        store().Set(keys::OwnershipKey(renk), 0);
    }
    kontrol = store().Get(keys::kMusic);
    PlayIfOn(satinalindi, kontrol);
    SetActive(satinalindiVFX, true);
}

template <class Self>
auto RenkSatinal::PriceTagFields(Self& self) {
    // Catalogue order: mavi2..4, kirmizi1..4, turuncu1..4, yesil1..4, sari1..4, mor1..4, beyaz, siyah.
    using Field = decltype(&self.m1st);
    return std::array<Field, 26>{
        nullptr,     &self.m1st,  &self.m2st,  &self.m3st,   &self.k1st,  &self.k2st, &self.k3st,
        &self.k4st,  &self.t1st,  &self.t2st,  &self.t3st,   &self.t4st,  &self.y1st, &self.y2st,
        &self.y3st,  &self.y4st,  &self.s1st,  &self.s2st,   &self.s3st,  &self.s4st, &self.mo1st,
        &self.mo2st, &self.mo3st, &self.mo4st, &self.beyazS, &self.siyahS};
}

GameObject* RenkSatinal::PriceTag(std::size_t colour) const {
    const auto fields = PriceTagFields(*this);
    return colour < fields.size() && fields[colour] != nullptr ? *fields[colour] : nullptr;
}

GameObject** RenkSatinal::PriceTagField(std::size_t colour) {
    const auto fields = PriceTagFields(*this);
    return colour < fields.size() ? fields[colour] : nullptr;
}

}  // namespace glumo::game
