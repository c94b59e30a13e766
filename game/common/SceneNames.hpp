#pragma once

namespace glumo::game {

// The three scenes, loaded by name.
inline constexpr const char* kMenuScene = "ANAMENU";
inline constexpr const char* kRunScene = "OYUN";
inline constexpr const char* kShopScene = "Market";
inline constexpr const char* kScenes[] = {kMenuScene, kRunScene, kShopScene};

}  // namespace glumo::game
