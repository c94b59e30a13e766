// What game code may call on the engine's services: the calls that drive the frame (stepping time,
// physics and tweens, the scene's hook passes and loads, re-parenting without hooks) are the
// engine's own, so a component cannot call them; a component reaches each service it may use on
// its own. Checked at compile time, each beside a call the game does make, so a check cannot pass
// only because it names nothing.
#include <gtest/gtest.h>

#include <concepts>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/tween/TweenManager.hpp"

namespace glumo {
namespace {

// clang-format off
template <class T> concept StepsTime = requires(T& t) { t.BeginFrame(0.0); };
template <class T> concept TakesSteps = requires(T& t) { t.TakeFixedSteps(); };
template <class T> concept ScalesTime = requires(T& t) { t.SetTimeScale(1.0f); };

template <class T> concept StepsPhysics = requires(T& p) { p.Step(0.0f); };
template <class T> concept DeliversContacts = requires(T& p) { p.DeliverContacts(); };
template <class T> concept ResetsLayers = requires(T& p) { p.ResetLayers(); };
template <class T> concept SetsLayers = requires(T& p) { p.SetLayersMeet(0, 1, true); };

template <class T> concept RunsTweenPass = requires(T& m) { m.Update(); };
template <class T> concept FindsEntries = requires(T& m) { m.Find(TweenId{1}); };
template <class T> concept KillsTweens = requires(T& m) { m.KillAll(); };

template <class T> concept RunsHookPasses = requires(T& s) { s.RunUpdates(); };
template <class T> concept BuildsScenes = requires(T& s) { s.BeginBuild(); };
template <class T> concept FlushesDestroys = requires(T& s) { s.FlushDestroys(); };
template <class T> concept DestroysObjects = requires(T& s, GameObject& o) { s.Destroy(o); };

template <class T> concept PerformsLoads = requires(T& m) { m.PerformPendingLoad(); };
template <class T> concept AsksForLoads = requires(T& m) { m.LoadScene("x"); };

template <class T> concept ParentsWithoutHooks = requires(T& t) { t.SetParent(nullptr, true); };

template <class T> concept OffersRender = requires(const T& c) { { c.render() } -> std::same_as<RenderWorld&>; };
template <class T> concept OffersUi = requires(const T& c) { { c.ui() } -> std::same_as<UiSystem&>; };
template <class T> concept OffersPhysics = requires(const T& c) { { c.physics() } -> std::same_as<Physics&>; };
template <class T> concept OffersSdk = requires(const T& c) { { c.sdk() } -> std::same_as<PlatformServices&>; };
template <class T> concept OffersInput = requires(const T& c) { { c.input() } -> std::same_as<Input&>; };
template <class T> concept OffersClock = requires(const T& c) { { c.clock() } -> std::same_as<Clock&>; };
template <class T> concept ReachesTheEngine = requires(const T& c) { c.engine(); };
// clang-format on

static_assert(!StepsTime<Time> && !TakesSteps<Time> && ScalesTime<Time>);
static_assert(!StepsPhysics<Physics> && !DeliversContacts<Physics> && !ResetsLayers<Physics> &&
              SetsLayers<Physics>);
static_assert(!RunsTweenPass<TweenManager> && !FindsEntries<TweenManager> && KillsTweens<TweenManager>);
static_assert(!RunsHookPasses<Scene> && !BuildsScenes<Scene> && !FlushesDestroys<Scene> &&
              DestroysObjects<Scene>);
static_assert(!PerformsLoads<SceneManager> && AsksForLoads<SceneManager>);
static_assert(!ParentsWithoutHooks<Transform> && ParentsWithoutHooks<GameObject>);

// A component reaches each service on its own, never the engine that runs the frame.
static_assert(OffersRender<Component> && OffersUi<Component> && OffersPhysics<Component> &&
              OffersSdk<Component> && OffersInput<Component> && OffersClock<Component>);
// On once no game file calls engine() any more:
static_assert(!ReachesTheEngine<Component>);

TEST(EngineSide, TheFramesOwnCallsAreClosedToTheGame) {
    SUCCEED() << "checked when this file compiled";
}

}  // namespace
}  // namespace glumo
