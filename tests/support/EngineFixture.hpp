#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "platform/headless/HeadlessPlatform.hpp"

namespace glumo::testing {

// A fresh engine on the headless platform with a captured log and, unless told otherwise, an
// in-memory store. Build() loads a one-off scene from the given builder; Step() runs frames of
// 1/60 s, RunFor() a stretch of simulated time, RunUntil() until a condition holds.
struct EngineFixture {
    using StoreOpener = std::function<std::unique_ptr<SettingsStore>(Log&)>;

    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    std::unique_ptr<SettingsStore> store;
    HeadlessPlatform platform;
    Engine engine;

    // openStore makes the store the engine uses (a real file, for the game's own scenes).
    explicit EngineFixture(const StoreOpener& openStore = SettingsStore::InMemory, std::uint64_t seed = 1)
        : store(openStore(log)), engine(platform.clock(), log, *store, seed) {}

    void Build(std::function<void(Scene&)> builder, const std::string& name = "Test") {
        engine.scenes().Register(name, std::move(builder));
        engine.scenes().LoadNow(name);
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
};

}  // namespace glumo::testing
