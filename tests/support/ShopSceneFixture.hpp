#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SceneNames.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/scenes/shop/ShopObjectNames.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "tests/support/RunSceneFixture.hpp"

namespace glumo::testing {

// The real shop scene "Market" on the headless platform: the game's own scene builders, a settings
// store on disk (real SQLite, in a temporary directory unless a test brings its own), 1/60 s frames.
// Write what the shop should find first (WriteFirstStartDefaults, store->Set...), then LoadShop().
// Objects are found by the names of the fields that reference them (game/scenes/shop/ShopObjectNames.hpp).
class ShopSceneFixture : public RunSceneFixture {
public:
    // On a store of its own, or on the store in `dataDir` when given.
    explicit ShopSceneFixture(const std::filesystem::path* dataDir = nullptr)
        : RunSceneFixture(1, {}, dataDir) {}

    // Loads "Market" and runs its first frame: every Start of what is showing has run.
    void LoadShop() {
        ASSERT_TRUE(engine.scenes().LoadNow(game::kShopScene));
        Step();
    }

    // A tap of the shown button of that name, as the automation's `tap` does; false when there is none.
    bool Tap(std::string_view name) { return engine.ui().ClickByName(name); }

    bool Shown(std::string_view name) { return Object(name).activeInHierarchy(); }
    glm::vec2 Anchored(std::string_view name) { return Get<RectTransform>(name).anchoredPosition(); }
    std::string GemCounter() { return Get<Text>(game::shopnames::kTa).text; }
};

}  // namespace glumo::testing
