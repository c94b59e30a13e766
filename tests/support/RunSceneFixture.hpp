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

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/enemySpawn.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "game/scenes/SceneNames.hpp"
#include "game/scenes/Scenes.hpp"
#include "game/shop/SaveKeys.hpp"
#include "platform/headless/HeadlessPlatform.hpp"

namespace glumo::testing {

// A directory of its own under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "glumo-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no temporary directory: " + pattern);
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The real run scene "OYUN" on the headless platform: the game's own scene builders, a settings
// store in a temporary directory (real SQLite), a fixed seed and 1/60 s frames. Write what the
// run should find in the store first (store->SetString ..., or WriteFirstStartDefaults), then
// LoadRun(). Objects are found by the names of the fields that reference them (game/scenes/run/RunObjectNames.hpp).
class RunSceneFixture {
public:
    TempDir dir;
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    std::unique_ptr<SettingsStore> store = SettingsStore::Open(dir.path(), log);
    HeadlessPlatform platform;
    Engine engine;

    explicit RunSceneFixture(std::uint64_t seed = 1) : engine(platform.clock(), log, *store, seed) {
        game::RegisterScenes(engine.scenes());
    }

    // The save a first start writes (sound "on", no hat, no skin, 0 gems ...).
    void WriteFirstStartDefaults() { game::WriteFirstStartDefaults(*store); }

    // Loads "OYUN" and runs its first frame: every Start has run, no fixed step yet.
    void LoadRun() {
        ASSERT_TRUE(engine.scenes().LoadNow(game::kRunScene));
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) platform.Step(engine);
    }
    // Runs frames of 1/60 s until the simulated clock has moved on by that many seconds.
    void RunFor(double seconds) {
        const double end = platform.clock().Now() + seconds - platform.frameTime() * 0.5;
        while (platform.clock().Now() < end) platform.Step(engine);
    }
    // Runs frames until `done` holds or `seconds` have passed; whether it held.
    template <class Condition>
    bool RunUntil(Condition done, double seconds) {
        const double end = platform.clock().Now() + seconds;
        while (!done()) {
            if (platform.clock().Now() >= end) return false;
            platform.Step(engine);
        }
        return true;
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
