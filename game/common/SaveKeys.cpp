#include "game/common/SaveKeys.hpp"

#include <array>
#include <concepts>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/SettingsStore.hpp"
#include "game/common/ShopCatalogue.hpp"

namespace glumo::game {

namespace {

// The table as it is filled: each row's kind comes from its key, and its value must be of that kind.
class Table {
public:
    void Add(const Key<std::int32_t>& key, FirstStart when, std::same_as<std::int32_t> auto value) {
        rows_.push_back(SaveKey{key.name(), KeyKind::Int, when, value});
    }
    void Add(const Key<float>& key, FirstStart when, std::same_as<float> auto value) {
        rows_.push_back(SaveKey{key.name(), KeyKind::Float, when, value});
    }
    void Add(const Key<std::string>& key, FirstStart when, std::string_view value) {
        rows_.push_back(SaveKey{key.name(), KeyKind::String, when, std::string(value)});
    }
    [[nodiscard]] std::vector<SaveKey> Take() { return std::move(rows_); }

private:
    std::vector<SaveKey> rows_;
};

std::vector<SaveKey> BuildSaveKeys() {
    Table table;
    table.Add(keys::kMustVote, FirstStart::Default, values::kIlk);
    table.Add(keys::kMusic, FirstStart::Default, values::kOn);
    table.Add(keys::kHighScore, FirstStart::Default, 0.0f);
    table.Add(keys::kRenk, FirstStart::Default, values::kDefaultColour);
    // Colours for sale read 1; the first colour is always owned and has no flag.
    for (std::size_t i = 1; i < Colours().size(); ++i) {
        table.Add(keys::OwnershipKey(Colours()[i].name), FirstStart::Default, 1);
    }
    table.Add(keys::kHat, FirstStart::Default, values::kNone);
    table.Add(keys::kHatDurum, FirstStart::Default, "");
    // Hats and skins use the opposite sense: 1 is owned.
    for (const char* hat : Hats()) table.Add(keys::OwnershipKey(hat), FirstStart::Default, 0);
    for (const char* skin : Skins()) table.Add(keys::OwnershipKey(skin), FirstStart::Default, 0);
    table.Add(keys::kSkin, FirstStart::Default, "");
    table.Add(keys::kGem, FirstStart::Default, 0);
    table.Add(keys::kIlk, FirstStart::Marker, values::kIki);
    table.Add(keys::kSkinDeger, FirstStart::NotWritten, 0);
    return table.Take();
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

Key<std::int32_t> keys::OwnershipKey(std::string_view itemName) {
    std::string key(itemName);
    key += kOwnershipSuffix;
    return Key<std::int32_t>(std::move(key));
}

std::span<const SaveKey> AllSaveKeys() {
    static const std::vector<SaveKey> all = BuildSaveKeys();
    return all;
}

bool HoldsReadableValue(const SettingsStore& store, const SaveKey& key) {
    const auto it = store.values().find(key.name);
    if (it == store.values().end()) return false;
    switch (key.kind) {
        case KeyKind::Int:
            return std::holds_alternative<std::int32_t>(it->second);
        case KeyKind::Float:
            return std::holds_alternative<float>(it->second);
        case KeyKind::String:
            return std::holds_alternative<std::string>(it->second);
    }
    return false;
}

namespace {

// The defaults (all of them, or only those the store holds no readable value for), in one
// commit: a first start cut short leaves all of them or none. Returns how many were written.
int WriteDefaults(SettingsStore& store, bool onlyMissing) {
    int written = 0;
    {
        auto batch = store.BeginTransaction();
        for (const SaveKey& key : AllSaveKeys()) {
            if (key.firstStart != FirstStart::Default || (onlyMissing && HoldsReadableValue(store, key)))
                continue;
            Write(store, key);
            ++written;
        }
    }
    store.Save();
    return written;
}

}  // namespace

void WriteFirstStartDefaults(SettingsStore& store) {
    WriteDefaults(store, false);
}

int WriteMissingFirstStartDefaults(SettingsStore& store) {
    return WriteDefaults(store, true);
}

void WriteFirstStartMarker(SettingsStore& store) {
    store.Set(keys::kIlk, values::kIki);
    store.Save();
}

}  // namespace glumo::game
