#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace glumo::replay
