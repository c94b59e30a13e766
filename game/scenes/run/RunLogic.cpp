/*
 * Gives the run's bodiless components their scene objects and leaves a pointer to each in
 * RunSceneParts. Only start values known at this point are set; the references between components
 * are left to WireRunScene, which works from these pointers and so has to run afterwards.
 */
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "game/presentation/FrameRateManager.hpp"
#include "game/run/BacktomenuGAME.hpp"
#include "game/run/KarakterHARAKET.hpp"
#include "game/run/Paused.hpp"
#include "game/run/RETY.hpp"
#include "game/run/Score.hpp"
#include "game/run/ScoreXhizlanma.hpp"
#include "game/run/Swipe.hpp"
#include "game/run/enemySpawn.hpp"
#include "game/run/musicCHECK.hpp"
#include "game/run/rewardAD.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "game/scenes/run/RunSceneAreas.hpp"
#include "game/scenes/run/RunSceneParts.hpp"
#include "game/services/AdSettings.hpp"
#include "game/services/bannerAD.hpp"

namespace glumo::game {

void BuildRunLogic(Scene& scene, RunSceneParts& parts) {
    // The swipe-input object: hidden at a death and during a pause, and with it the steering.
    GameObject& swipe = scene.CreateObject(names::kSwittt);
    // The object is kept beside its two components because hiding acts on the object, not on a
    // component.
    parts.swipeObject = &swipe;
    parts.swipe = swipe.AddComponent<Swipe>();
    parts.steering = swipe.AddComponent<KarakterHARAKET>();

    parts.spawner = scene.CreateObject(names::kSpawner).AddComponent<enemySpawn>();

    parts.score = scene.CreateObject(names::kScore).AddComponent<Score>();
    parts.score->timecheker = true;  // the score counts from the first step
    parts.speed = scene.CreateObject(names::kSpeed).AddComponent<ScoreXhizlanma>();

    parts.paused = scene.CreateObject(names::kPauseControl).AddComponent<Paused>();
    parts.paused->sure = Paused::kCountdownStart;
    parts.soundSwitch = scene.CreateObject(names::kSoundSwitch).AddComponent<musicCHECK>();

    // One object carries both game-over actions, so switching it would affect retry and menu
    // alike.
    GameObject& actions = scene.CreateObject(names::kGameOverActions);
    parts.retry = actions.AddComponent<RETY>();
    parts.backToMenu = actions.AddComponent<BacktomenuGAME>();

    parts.banner = scene.CreateObject(names::kBanner).AddComponent<bannerAD>();
    // Both advert components get their unit id from AdSettings during the build, so they already
    // hold it when the wiring runs.
    parts.banner->reklamid = AdSettings::kBannerAdUnitId;
    parts.rewarded = scene.CreateObject(names::kRewardedAd).AddComponent<rewardAD>();
    parts.rewarded->_adUnitId = AdSettings::kRewardedAdUnitId;

    // Paces the frames itself, at its default 60 a second.
    parts.frameRate = scene.CreateObject(names::kFrameRate).AddComponent<FrameRateManager>();
}

}  // namespace glumo::game
