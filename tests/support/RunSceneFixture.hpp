#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/common/SaveKeys.hpp"
#include "game/common/SceneNames.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/enemySpawn.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "tests/support/EngineFixture.hpp"
#include "tests/support/TempDir.hpp"

namespace glumo::testing {

// The real run scene "OYUN" on the headless platform: the game's own scene builders, a settings
// store in a temporary directory (real SQLite), a fixed seed and 1/60 s frames. Write what the
// run should find in the store first (store->SetString ..., or WriteFirstStartDefaults), then
// LoadRun(). Objects are found by the names of the fields that reference them
// (game/scenes/run/RunObjectNames.hpp). The folder comes first, so the store can be opened in it.
struct SaveFolder {
    TempDir dir;
};

class RunSceneFixture : public SaveFolder, public EngineFixture {
public:
    // storeOptions: how the store opens its file (a fault-injecting VFS, for one); dataDir: the
    // save of another fixture's folder instead of this one's own.
    explicit RunSceneFixture(std::uint64_t seed = 1, const SettingsStore::OpenOptions& storeOptions = {},
                             const std::filesystem::path* dataDir = nullptr)
        : EngineFixture(
              [this, storeOptions, dataDir](Log& into) {
                  return SettingsStore::Open(dataDir != nullptr ? *dataDir : dir.path(), into, storeOptions);
              },
              seed) {
        game::RegisterScenes(engine.scenes());
    }

    // The save a first start writes (sound "on", no hat, no skin, 0 gems ...).
    void WriteFirstStartDefaults() { game::WriteFirstStartDefaults(*store); }

    // Loads "OYUN" and runs its first frame: every Start has run, no fixed step yet.
    void LoadRun() {
        ASSERT_TRUE(engine.scenes().LoadNow(game::kRunScene));
        Step();
    }

    // The scene's object of that name, shown or hidden; a failed expectation and an exception
    // when there is none, so a test never walks on with a null.
    GameObject& Object(std::string_view name) {
        GameObject* object = engine.scene().FindIncludingInactive(name);
        if (object == nullptr) {
            ADD_FAILURE() << "the run scene has no object named \"" << name << "\"";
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

    // Lines logged at error level so far.
    [[nodiscard]] std::size_t Errors() const {
        const auto all = log.lines();
        return static_cast<std::size_t>(std::count_if(
            all.begin(), all.end(), [](const Log::Line& l) { return l.level == LogLevel::Error; }));
    }

    GameObject& ball() { return Object(game::names::kKarkter); }
    game::Karakter& karakter() { return Get<game::Karakter>(game::names::kKarkter); }
    game::SONSUZYOL& run() { return Get<game::SONSUZYOL>(game::names::kKarkter); }
    game::enemySpawn& spawner() { return Get<game::enemySpawn>(game::names::kSpawner); }

    // Moves every obstacle, gem row and the spring far ahead of the ball and parks the jetpack,
    // as a continue does, so the ball can roll for a while undisturbed.
    void ClearField() { spawner().alantemizleme(); }

    // A quick flick of the first finger by `delta` pixels, over three frames.
    void Swipe(glm::vec2 delta, glm::vec2 from = {540.0f, 700.0f}) {
        engine.input().BeginTouch(0, from);
        Step();
        engine.input().MoveTouch(0, from + delta);
        Step();
        engine.input().EndTouch(0, from + delta);
        Step();
    }
};

}  // namespace glumo::testing
