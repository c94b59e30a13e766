/*
 * Counts the owned items in the settings store and shows the result on the shop's bars and labels.
 * Update asks Owned for the three counts, writes each kind's share and adds them up for the whole
 * collection. No tally is kept between updates, so a changed flag shows at the next one without
 * any notice being sent.
 */
#include "game/scenes/shop/ShopCollection.hpp"

#include <string>
#include <vector>

#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Text.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/ShopCatalogue.hpp"
#include "game/presentation/CircularProgressBar.hpp"
#include "game/presentation/ClassicProgressBar.hpp"

namespace glumo::game {

namespace {

std::string Count(std::size_t owned, std::size_t of) {
    return std::to_string(owned) + " / " + std::to_string(of);
}

// Gives a fill between 0 and 1, such as 3 of 4 as 0.75; an empty catalogue gives 0 instead of a
// division by zero.
float Share(std::size_t owned, std::size_t of) {
    return of > 0 ? static_cast<float>(owned) / static_cast<float>(of) : 0.0f;
}

}  // namespace

void ShopCollection::Update() {
    const auto owned = Owned();
    // The order colours, hats, skins must match Owned and both widget arrays, which share the
    // index.
    const std::array<std::size_t, 3> sizes{Colours().size(), Hats().size(), Skins().size()};
    std::size_t all = 0;
    std::size_t ownedAll = 0;
    for (std::size_t kind = 0; kind < sizes.size(); ++kind) {
        all += sizes[kind];
        ownedAll += owned[kind];
        // Bars and labels are optional: one left null is skipped, while its kind still counts
        // towards the total.
        if (kinds[kind] != nullptr) kinds[kind]->m_FillAmount = Share(owned[kind], sizes[kind]);
        if (kindCounts[kind] != nullptr) kindCounts[kind]->text = Count(owned[kind], sizes[kind]);
    }
    if (collection != nullptr) collection->m_FillAmount = Share(ownedAll, all);
    if (collectionCount != nullptr)
        collectionCount->text = std::to_string(ownedAll) + "/" + std::to_string(all);
}

std::array<std::size_t, 3> ShopCollection::Owned() const {
    // The flag keys, formed once.
    static const auto flagKeys = [] {
        // Built at the first call and shared by all instances afterwards, which assumes that the
        // catalogue does not change while the game runs.
        std::array<std::vector<Key<std::int32_t>>, 3> all;
        for (std::size_t i = 1; i < Colours().size(); ++i)
            all[0].push_back(keys::OwnershipKey(Colours()[i].name));
        for (const char* hat : Hats()) all[1].push_back(keys::OwnershipKey(hat));
        for (const char* skin : Skins()) all[2].push_back(keys::OwnershipKey(skin));
        return all;
    }();
    std::array<std::size_t, 3> owned{1, 0, 0};  // the first colour is always owned
    for (const Key<std::int32_t>& key : flagKeys[0])
        if (store().Get(key) != 1) ++owned[0];
    for (std::size_t kind = 1; kind < 3; ++kind) {
        for (const Key<std::int32_t>& key : flagKeys[kind])
            if (store().Get(key) == 1) ++owned[kind];
    }
    return owned;
}

}  // namespace glumo::game
