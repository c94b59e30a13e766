#include "game/common/SaveKeys.hpp"

#include <array>
#include <vector>

#include "engine/store/SettingsStore.hpp"
#include "game/common/ShopCatalogue.hpp"

namespace glumo::game {

namespace {

std::vector<SaveKey> BuildSaveKeys() {
    std::vector<SaveKey> all;
    const auto add = [&all](std::string name, KeyKind kind, FirstStart when,
                            std::variant<std::int32_t, float, std::string> value) {
        all.push_back(SaveKey{std::move(name), kind, when, std::move(value)});
    };
    add(keys::kMustVote, KeyKind::String, FirstStart::Default, std::string(values::kIlk));
    add(keys::kMusic, KeyKind::String, FirstStart::Default, std::string(values::kOn));
    add(keys::kHighScore, KeyKind::Float, FirstStart::Default, 0.0f);
    add(keys::kRenk, KeyKind::String, FirstStart::Default, std::string(values::kDefaultColour));
    // Colours for sale read 1; the first colour is always owned and has no flag.
    for (std::size_t i = 1; i < Colours().size(); ++i) {
        add(keys::OwnershipKey(Colours()[i].name), KeyKind::Int, FirstStart::Default, 1);
    }
    add(keys::kHat, KeyKind::String, FirstStart::Default, std::string(values::kNone));
    add(keys::kHatDurum, KeyKind::String, FirstStart::Default, std::string());
    // Hats and skins use the opposite sense: 1 is owned.
    for (const char* hat : Hats()) add(keys::OwnershipKey(hat), KeyKind::Int, FirstStart::Default, 0);
    for (const char* skin : Skins()) add(keys::OwnershipKey(skin), KeyKind::Int, FirstStart::Default, 0);
    add(keys::kSkin, KeyKind::String, FirstStart::Default, std::string());
    add(keys::kGem, KeyKind::Int, FirstStart::Default, 0);
    add(keys::kIlk, KeyKind::String, FirstStart::Marker, std::string(values::kIki));
    add(keys::kSkinDeger, KeyKind::Int, FirstStart::NotWritten, 0);
    return all;
}

void Write(SettingsStore& store, const SaveKey& key) {
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::int32_t>) {
                store.SetInt(key.name, value);
            } else if constexpr (std::is_same_v<T, float>) {
                store.SetFloat(key.name, value);
            } else {
                store.SetString(key.name, value);
            }
        },
        key.firstStartValue);
}

}  // namespace

std::string keys::OwnershipKey(std::string_view itemName) {
    std::string key(itemName);
    key += kOwnershipSuffix;
    return key;
}

std::span<const SaveKey> AllSaveKeys() {
    static const std::vector<SaveKey> all = BuildSaveKeys();
    return all;
}

void WriteFirstStartDefaults(SettingsStore& store) {
    {
        // One commit for the lot: a first start cut short leaves all of them or none.
        auto batch = store.BeginTransaction();
        for (const SaveKey& key : AllSaveKeys()) {
            if (key.firstStart == FirstStart::Default) Write(store, key);
        }
    }
    store.Save();
}

void WriteFirstStartMarker(SettingsStore& store) {
    store.SetString(keys::kIlk, values::kIki);
    store.Save();
}

}  // namespace glumo::game
