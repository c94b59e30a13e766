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

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/run/SceneNames.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/scenes/shop/ShopObjectNames.hpp"
#include "game/shop/SaveKeys.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "tests/support/RunSceneFixture.hpp"

namespace glumo::testing {

// The real shop scene "Market" on the headless platform: the game's own scene builders, a settings
// store on disk (real SQLite, in a temporary directory unless a test brings its own), 1/60 s frames.
// Write what the shop should find first (WriteFirstStartDefaults, store->Set...), then LoadShop().
// Objects are found by the names of the fields that reference them (game/scenes/shop/ShopObjectNames.hpp).
class ShopSceneFixture {
public:
    TempDir dir;
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    std::unique_ptr<SettingsStore> store;
    HeadlessPlatform platform;
    std::unique_ptr<Engine> engine;

    // On a store of its own, or on the store in `dataDir` when given.
    explicit ShopSceneFixture(const std::filesystem::path* dataDir = nullptr)
        : store(SettingsStore::Open(dataDir != nullptr ? *dataDir : dir.path(), log)),
          engine(std::make_unique<Engine>(platform.clock(), log, *store, 1)) {
        game::RegisterScenes(engine->scenes());
    }

    // The save a first start writes (sound "on", "mavi1", no hat, no skin, 0 gems ...).
    void WriteFirstStartDefaults() { game::WriteFirstStartDefaults(*store); }

    // Loads "Market" and runs its first frame: every Start of what is showing has run.
    void LoadShop() {
        ASSERT_TRUE(engine->scenes().LoadNow(game::kShopScene));
        Step();
    }
    // Loads the run "OYUN" and runs its first frame (the run dresses the ball at its start).
    void LoadRun() {
        ASSERT_TRUE(engine->scenes().LoadNow(game::kRunScene));
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) platform.Step(*engine);
    }
    // Runs frames of 1/60 s until the simulated clock has moved on by that many seconds.
    void RunFor(double seconds) {
        const double end = platform.clock().Now() + seconds - platform.frameTime() * 0.5;
        while (platform.clock().Now() < end) platform.Step(*engine);
    }

    // A tap of the shown button of that name, as the automation's `tap` does; false when there is none.
    bool Tap(std::string_view name) { return engine->ui().ClickByName(name); }

    // The scene's object of that name, shown or hidden; a failed expectation and an exception
    // when there is none, so a test never walks on with a null.
    GameObject& Object(std::string_view name) {
        GameObject* object = engine->scene().FindIncludingInactive(name);
        if (object == nullptr) {
            ADD_FAILURE() << "the scene has no object named \"" << name << "\"";
            throw std::runtime_error("missing object");
        }
        return *object;
    }
    // The component T on the named object.
    template <class T>
    T& Get(std::string_view name) {
        T* component = Object(name).GetComponent<T>();
        if (component == nullptr) {
            ADD_FAILURE() << "\"" << name << "\" has no such component";
            throw std::runtime_error("missing component");
        }
        return *component;
    }
    bool Shown(std::string_view name) { return Object(name).activeInHierarchy(); }
    glm::vec2 Anchored(std::string_view name) { return Get<RectTransform>(name).anchoredPosition(); }
    std::string GemCounter() { return Get<Text>(game::shopnames::kTa).text; }
};

}  // namespace glumo::testing
