#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/store/StoreSchema.hpp"

namespace glumo::replay {

// One saved setting as the session found it.
struct Setting {
    std::string key;
    StoreSchema::Value value;
};

// What a session started from: who recorded it, its seed and first scene, the application's
// switches (bit 0 the first-run hints, bit 1 the frame rate shown) and every saved setting.
struct ReplayHeader {
    std::string gameVersion;
    std::uint64_t seed = 1;
    std::string scene;
    std::int32_t switches = 0;
    std::vector<Setting> settings;
};

// The switches of an application as the header and the AppSwitches input keep them.
inline constexpr std::int32_t kHintsSwitch = 1;
inline constexpr std::int32_t kFrameRateSwitch = 2;
inline constexpr std::int32_t kReducedMotionSwitch = 4;  // no shakes: what the camera does differs
inline constexpr std::int32_t kAllSwitches = kHintsSwitch | kFrameRateSwitch | kReducedMotionSwitch;

[[nodiscard]] inline std::int32_t SwitchesOf(const Application& application) {
    return (application.showHints ? kHintsSwitch : 0) | (application.showFrameRate ? kFrameRateSwitch : 0) |
           (application.settings.reducedMotion ? kReducedMotionSwitch : 0);
}

inline void ApplySwitches(std::int32_t switches, Application& application) {
    application.showHints = (switches & kHintsSwitch) != 0;
    application.showFrameRate = (switches & kFrameRateSwitch) != 0;
    application.settings.reducedMotion = (switches & kReducedMotionSwitch) != 0;
}

}  // namespace glumo::replay
