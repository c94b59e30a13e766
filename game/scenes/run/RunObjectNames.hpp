#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace glumo::game::names {

// The names of the run scene's objects. An object is named after the component field that
// references it (`bittiscreen`, `respawnad` ...; when several do, the first of the run
// controller's, then the character's, the steering's, the spawner's, the score's, the pause's and
// the game-over actions'). An object that no such field names but that carries one widget, sound
// or effect a field refers to takes that field's name (`highsc`, `tiklamaSFX`); a button no field
// names is named after the handler it calls (`tekrar`); everything else has a plain English
// name. Hats and skins are named after the shop's items (SaveKeys.hpp).

// The character.
inline constexpr const char* kKarkter = "karkter";
inline constexpr const char* kBallModel = "ballModel";
inline constexpr const char* kWornJetpack = "wornJetpack";
inline constexpr const char* kShadow = "shadow";
inline constexpr const char* kJumpBoostVFX = "jumpBoostVFX";
inline constexpr const char* kGemVFX = "gemVFX";
inline constexpr const char* kJetpeckVFX = "jetpeckVFX";
inline constexpr const char* kHavucVFX = "havucVFX";

// The road: segment 1 and 2 of each theme, by theme index, and the parts of every segment.
inline constexpr std::array<std::array<const char*, 2>, 5> kSegments{{
    {"cimenyol1", "cimenyol2"},
    {"karliyol1", "karliyol2"},
    {"colyolu1", "colyolu2"},
    {"cehennemyol1", "cehennemyol2"},
    {"cennetyol1", "cennetyol2"},
}};
inline constexpr const char* kSurface = "surface";
inline constexpr const char* kLeapfrogMarker = "leapfrogMarker";
inline constexpr const char* kThemeMarker = "themeMarker";

// The field: the obstacle chain, the gem rows, the jetpack gems and the pickups.
inline constexpr std::array<const char*, 9> kObstacles{"e1",   "e2",   "e3",   "ue1", "tas1",
                                                       "tas2", "tas3", "tas4", "tas5"};
inline constexpr std::array<const char*, 9> kGemRows{"GEM1", "GEM2", "GEM3", "GEM4", "GEM5",
                                                     "GEM6", "GEM7", "GEM8", "GEM9"};
inline constexpr std::array<const char*, 9> kJetpackGems{"JG1", "JG2", "JG3", "JG4", "JG5",
                                                         "JG6", "JG7", "JG8", "JG9"};
inline constexpr const char* kSparkle = "sparkle";
inline constexpr const char* kYay = "yay";
inline constexpr const char* kJetpeck = "jetpeck";
inline constexpr const char* kHavucObject = "havucObject";

// Camera and sky.
inline constexpr const char* kKamera = "kamera";
inline constexpr const char* kSky = "sky";
// Bends the world around the camera.
inline constexpr const char* kCurvedWorld = "curvedWorld";

// Sounds.
inline constexpr const char* kAnases = "anases";
inline constexpr const char* kCimensss = "cimensss";
inline constexpr const char* kJetses = "jetses";
inline constexpr const char* kJetsfx = "jetsfx";
inline constexpr const char* kGemsesObject = "gemsesObject";
inline constexpr const char* kZiplasesobjcet = "ziplasesobjcet";
inline constexpr const char* kGameoverSFXobject = "GameoverSFXobject";
inline constexpr const char* kTiklamaSFX = "tiklamaSFX";
inline constexpr const char* kErrorsfx = "errorsfx";

// The run's logic.
inline constexpr const char* kSwittt = "swittt";
inline constexpr const char* kSpawner = "spawner";
inline constexpr const char* kScore = "score";
inline constexpr const char* kSpeed = "speed";
inline constexpr const char* kPauseControl = "pauseControl";
inline constexpr const char* kSoundSwitch = "soundSwitch";
inline constexpr const char* kGameOverActions = "gameOverActions";
inline constexpr const char* kBanner = "banner";
inline constexpr const char* kRewardedAd = "rewardedAd";
inline constexpr const char* kFrameRate = "frameRate";

// Widgets.
inline constexpr const char* kCanvas = "canvas";
inline constexpr const char* kSkortext = "skortext";
inline constexpr const char* kScorePlate = "scorePlate";
inline constexpr const char* kGemPlate = "gemPlate";
inline constexpr const char* kGemScore = "gemScore";
inline constexpr const char* kGemIcon = "gemIcon";
inline constexpr const char* kPausebtn = "pausebtn";
inline constexpr const char* kFpsText = "fpsText";
inline constexpr const char* kJumpBoost = "jumpBoost";
inline constexpr const char* kJumpboosttxt = "jumpboosttxt";
inline constexpr const char* kFirstRunHint = "firstRunHint";
inline constexpr const char* kHintPlate = "hintPlate";
inline constexpr const char* kHintText = "hintText";
inline constexpr const char* kWaitobj = "waitobj";
inline constexpr const char* kPausedpanel = "pausedpanel";
inline constexpr const char* kPausedTitle = "pausedTitle";
inline constexpr const char* kDevam = "devam";
inline constexpr const char* kBacktoooomenu = "backtoooomenu";
inline constexpr const char* kPauseSettings = "pauseSettings";  // opens the settings panel
inline constexpr const char* kWallet = "wallet";                // the gems, under the gem continue
inline constexpr const char* kNewBestBadge = "newBestBadge";    // "new best!" on the game-over panel
inline constexpr const char* kNewBestText = "newBestText";
inline constexpr const char* kBittiscreen = "bittiscreen";
inline constexpr const char* kDeadscreen = "deadscreen";
inline constexpr const char* kGameOverTitle = "gameOverTitle";
inline constexpr const char* kHighsc = "highsc";
inline constexpr const char* kRunScore = "runScore";
inline constexpr const char* kRespawnad = "respawnad";
inline constexpr const char* kResapwncoin = "resapwncoin";
inline constexpr const char* kRespawncointxt = "respawncointxt";
inline constexpr const char* kTekrar = "tekrar";
inline constexpr const char* kBacktomenuobejct = "backtomenuobejct";
inline constexpr const char* kXbtnobject = "Xbtnobject";
inline constexpr const char* kNobinbessyuzERROR = "nobinbessyuzERROR";
inline constexpr const char* kNoGemsText = "noGemsText";
inline constexpr const char* kNoGemsClose = "noGemsClose";
inline constexpr const char* kLoadobject = "loadobject";
inline constexpr const char* kLoadingText = "loadingText";
inline constexpr const char* kLoadTrack = "loadTrack";
inline constexpr const char* kLoad = "load";

namespace detail {

// The lists one after the other.
template <std::size_t... N>
constexpr std::array<const char*, (N + ...)> Join(const std::array<const char*, N>&... lists) {
    std::array<const char*, (N + ...)> all{};
    std::size_t at = 0;
    const auto append = [&](const auto& list) {
        for (const char* name : list) all[at++] = name;
    };
    (append(lists), ...);
    return all;
}

// Whether no two names of the list are the same.
template <std::size_t N>
constexpr bool AllDifferent(const std::array<const char*, N>& list) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (std::string_view(list[i]) == list[j]) return false;
        }
    }
    return true;
}

}  // namespace detail

// Every name above, once. The scene's test checks that its objects carry these names and no
// others but the hats', the skins' and the buttons' captions.
inline constexpr auto kAll = detail::Join(
    // the character, the parts of every segment, the field's pickups, camera and sky
    std::array{kKarkter, kBallModel, kWornJetpack, kShadow, kJumpBoostVFX, kGemVFX, kJetpeckVFX, kHavucVFX,
               kSurface, kLeapfrogMarker, kThemeMarker, kSparkle, kYay, kJetpeck, kHavucObject, kKamera, kSky,
               kCurvedWorld},
    // sounds and the run's logic
    std::array{kAnases, kCimensss, kJetses, kJetsfx, kGemsesObject, kZiplasesobjcet, kGameoverSFXobject,
               kTiklamaSFX, kErrorsfx, kSwittt, kSpawner, kScore, kSpeed, kPauseControl, kSoundSwitch,
               kGameOverActions, kBanner, kRewardedAd, kFrameRate},
    // widgets
    std::array{kCanvas,        kSkortext,
               kScorePlate,    kGemPlate,
               kGemScore,      kGemIcon,
               kPausebtn,      kFpsText,
               kJumpBoost,     kJumpboosttxt,
               kFirstRunHint,  kHintPlate,
               kHintText,      kWaitobj,
               kPausedpanel,   kPausedTitle,
               kDevam,         kBacktoooomenu,
               kPauseSettings, kWallet,
               kNewBestBadge,  kNewBestText,
               kBittiscreen,   kDeadscreen,
               kGameOverTitle, kHighsc,
               kRunScore,      kRespawnad,
               kResapwncoin,   kRespawncointxt,
               kTekrar,        kBacktomenuobejct,
               kXbtnobject,    kNobinbessyuzERROR,
               kNoGemsText,    kNoGemsClose,
               kLoadobject,    kLoadingText,
               kLoadTrack,     kLoad},
    kSegments[0], kSegments[1], kSegments[2], kSegments[3], kSegments[4], kObstacles, kGemRows, kJetpackGems);
static_assert(detail::AllDifferent(kAll), "two kinds of object of the run scene share a name");

}  // namespace glumo::game::names
