#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "platform/headless/HeadlessPlatform.hpp"

namespace glumo::testing {

// A fresh engine on the headless platform with a captured log and an in-memory store.
// Build() loads a one-off scene from the given builder; Step() runs frames of 1/60 s.
struct EngineFixture {
    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    std::unique_ptr<SettingsStore> store = SettingsStore::InMemory(log);
    HeadlessPlatform platform;
    Engine engine{platform.clock(), log, *store, 1};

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
};

}  // namespace glumo::testing
