/*
 * Builds the ball as one root object that carries the body, the collider and the run's components,
 * with the rolling model, hats, skins, jetpack and particle effects hung beneath it. The shadow
 * alone is a separate object. Handles to what is built go into RunSceneParts for the other
 * builders and the run's logic. SetUpRunWorld has to come first, since the hats, skins and jetpack
 * take parts.worldMaterial, and BuildCameraAndSky has to come later, since it reads the ball's
 * position through parts.karkter.
 */
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/content/CharacterMeshes.hpp"
#include "game/content/Palette.hpp"
#include "game/presentation/Follower.hpp"
#include "game/run/Karakter.hpp"
#include "game/run/SONSUZYOL.hpp"
#include "game/run/karakterani.hpp"
#include "game/scenes/kit/SceneKit.hpp"
#include "game/scenes/kit/Wardrobe.hpp"
#include "game/scenes/run/RunGeometry.hpp"
#include "game/scenes/run/RunLayers.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "game/scenes/run/RunSceneAreas.hpp"
#include "game/scenes/run/RunSceneParts.hpp"

namespace glumo::game {

namespace {

using namespace geometry;
namespace palette = content::palette;

// Burst and rate pick between two kinds of effect. A rate above zero makes it loop, as the jump
// boost does with 30 a second and no burst; a rate of zero leaves a single burst, such as the
// gem's 14 particles.
ParticleSystem* Effect(Scene& scene, GameObject& ball, const char* name, const glm::vec4& colour, int burst,
                       float rate, float speed, std::uint32_t seed) {
    GameObject& object = scene.CreateObject(name, &ball);
    auto* effect = object.AddComponent<ParticleSystem>();
    effect->burstCount = burst;
    effect->rateOverTime = rate;
    effect->looping = rate > 0.0f;
    effect->duration = 0.5f;
    effect->startLifetime = 0.6f;
    effect->startSpeed = speed;
    effect->startSize = 0.12f;
    effect->startColor = colour;
    effect->gravityModifier = 0.3f;
    effect->shapeRadius = kBallRadius;
    effect->randomSeed = seed;
    return effect;
}

}  // namespace

void BuildCharacter(Scene& scene, RunSceneParts& parts) {
    GameObject& ball = scene.CreateObject(names::kKarkter);
    // Rest height is -0.73 + 0.34 = -0.39, so the ball starts touching the road and neither drops
    // nor pops up on the first step.
    ball.transform().localPosition = {0.0f, kBallRestY, kBallStartZ};
    parts.body = ball.AddComponent<Rigidbody>();
    // Lanes are placed by the game alone: no contact may nudge the ball sideways.
    parts.body->SetFreezePosition({true, false, false});
    auto* shape = ball.AddComponent<SphereCollider>();
    shape->radius = kBallRadius;
    shape->layer = layers::kBall;
    parts.karakter = ball.AddComponent<Karakter>();
    parts.run = ball.AddComponent<SONSUZYOL>();
    // karkter is the ball's object, while karakter above is the component on it; the camera is
    // placed from and follows the object.
    parts.karkter = &ball;

    // The model rolls; everything worn rides on the ball's object and stays upright.
    GameObject& model = kit::MeshObject(scene, names::kBallModel, &ball, content::BallMesh(kBallRadius),
                                        content::BallMaterial(), glm::vec3(0.0f));
    parts.ballRenderer = model.GetComponent<MeshRenderer>();
    parts.roll = model.AddComponent<karakterani>();

    kit::CheckWardrobe(scene, "run scene");
    parts.hats = kit::MakeHats(scene, ball, kBallRadius, kBallRadius, parts.worldMaterial);
    // Each slot is paired by index with the skin made at the same position, so the order here must
    // match the order MakeSkins returns. The loop stops at the shorter of the two lists.
    std::array<std::vector<GameObject*>*, 3> fitted{&parts.pumpkinHats, &parts.orangeHats,
                                                    &parts.baseballHats};
    const auto skins = kit::MakeSkins(scene, ball, kBallRadius, parts.worldMaterial);
    for (std::size_t i = 0; i < skins.size() && i < fitted.size(); ++i) {
        parts.skins.push_back(skins[i].skin);
        *fitted[i] = skins[i].hats;
    }

    // The road runs along +z, so z = -0.34 - 0.08 = -0.42 puts the pack just behind the ball,
    // facing the camera. It starts hidden.
    GameObject& jetpack = kit::MeshObject(scene, names::kWornJetpack, &ball, content::WornJetpackMesh(0.6f),
                                          parts.worldMaterial, {0.0f, 0.05f, -kBallRadius - 0.08f});
    jetpack.SetActive(false);
    parts.wornJetpack = &jetpack;

    // The shadow stays on the road under the ball, in the air too, which helps to time a landing.
    GameObject& shadow =
        kit::MeshObject(scene, names::kShadow, nullptr, content::ShadowMesh(kBallRadius * 0.9f),
                        content::ShadowMaterial(), {0.0f, kRoadTop + 0.02f, kBallStartZ});
    // Only x and z are switched on here; the height stays at the 0.02 above the road given at
    // creation, which keeps the shadow from sinking into the surface.
    auto* follow = shadow.AddComponent<Follower>();
    follow->target = &ball;
    follow->x = true;
    follow->z = true;
    follow->damping = 0.0f;

    parts.jumpBoostVFX = Effect(scene, ball, names::kJumpBoostVFX, palette::kSparkBoost, 0, 30.0f, 1.2f, 11);
    parts.gemVFX = Effect(scene, ball, names::kGemVFX, palette::kSparkGem, 14, 0.0f, 3.0f, 12);
    parts.jetpeckVFX = Effect(scene, ball, names::kJetpeckVFX, palette::kSparkJet, 24, 0.0f, 4.0f, 13);
    parts.havucVFX = Effect(scene, ball, names::kHavucVFX, palette::kSparkCarrot, 18, 0.0f, 3.0f, 14);
}

}  // namespace glumo::game
