// A real window and an engine drawn in it, for the tests that look at what the desktop draws; skipped
// without a display.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "engine/store/SettingsStore.hpp"
#include "platform/sdl/SdlPlatform.hpp"
#include "tests/platform/sdl/WindowSupport.hpp"

namespace glumo::testing {

class WindowFixture : public ::testing::Test {
protected:
    explicit WindowFixture(int width = 270, int height = 480) : width_(width), height_(height) {}

    // A fixture of its own calls this first and returns when it skipped or failed.
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "no display; scripts/test runs window tests under Xvfb";
        platform = std::make_unique<SdlPlatform>(log);
        ASSERT_TRUE(platform->Open(width_, height_));
        engine = std::make_unique<Engine>(platform->clock(), log, *store, 1);
    }
    void TearDown() override {
        engine.reset();  // the engine's scene goes before the window it was drawn in
        platform.reset();
    }
    [[nodiscard]] bool Stopped() const { return IsSkipped() || HasFatalFailure(); }

    Log log{Log::Options{.toStderr = false, .filePath = {}, .capture = true}};
    std::unique_ptr<SettingsStore> store = SettingsStore::InMemory(log);
    std::unique_ptr<SdlPlatform> platform;
    std::unique_ptr<Engine> engine;

private:
    int width_;
    int height_;
};

}  // namespace glumo::testing
