/*
 * Makes the shop's 3D side: a skybox for the render settings, a pitched main camera, and the
 * preview ball with its pedestal and two particle systems under it. The camera comes before the
 * ball because the preview keeps a pointer to it, and the ball before the pedestal and the
 * sparkles because they are its children. The camera, the preview and the sparkles are left in
 * ShopSceneParts, where the wiring picks up the preview and the sparkles.
 */
#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/RenderWorld.hpp"
#include "game/common/Tags.hpp"
#include "game/content/Palette.hpp"
#include "game/content/ShopMeshes.hpp"
#include "game/scenes/kit/BallPreview.hpp"
#include "game/scenes/kit/SceneKit.hpp"
#include "game/scenes/shop/ShopObjectNames.hpp"
#include "game/scenes/shop/ShopSceneAreas.hpp"
#include "game/scenes/shop/ShopSceneParts.hpp"
#include "game/scenes/shop/ShopTuning.hpp"

namespace glumo::game {

namespace {

namespace palette = content::palette;
using namespace shoptuning;

constexpr const char* kSkyMaterial = "sky";
constexpr const char* kSkyShader = "Skybox";
constexpr const char* kPedestalMaterial = "pedestal";
// Below the horizon the sky shows this colour instead of the run's grey haze: a soft blue floor.
constexpr const char* kSkyGround = "_GroundColor";
constexpr glm::vec4 kFloor{0.50f, 0.62f, 0.90f, 1.0f};
constexpr float kPedestalRadius = 1.35f;

// Both bursts share these settings and differ only in name, colour and seed. ShopTryOn calls Play
// on them when the matching effect object comes up.
ParticleSystem* Sparkles(Scene& scene, GameObject& ball, const char* name, const glm::vec4& colour,
                         std::uint32_t seed) {
    auto* effect = scene.CreateObject(name, &ball).AddComponent<ParticleSystem>();
    effect->burstCount = 36;
    effect->duration = 0.4f;
    effect->startLifetime = 0.9f;
    effect->startSpeed = 2.0f;
    effect->startSize = 0.1f;
    effect->startColor = colour;
    effect->gravityModifier = 0.15f;
    // The ball's own radius, so a change to kBallRadius carries over to where the sparkles start.
    effect->shapeRadius = kBallRadius;
    effect->randomSeed = seed;
    return effect;
}

}  // namespace

void BuildShopStage(Scene& scene, ShopSceneParts& parts) {
    // The run's grass sky over the shop, without fog, above a soft floor.
    auto sky = std::make_shared<Material>(kSkyMaterial, kSkyShader);
    sky->SetColor(RenderSettings::kSkyTint, kThemes[0].skyTint);
    sky->SetFloat(RenderSettings::kSkyRotation, 0.0f);
    sky->SetColor(kSkyGround, kFloor);
    RenderSettings settings;
    settings.skybox = sky;
    // Replaces the settings as a whole: whatever is not set above goes back to its default, and
    // nothing set by an earlier scene stays.
    scene.services().render.settings() = settings;

    GameObject& camera = scene.CreateObject(shopnames::kViewCamera);
    camera.SetTag(Camera::kMainCameraTag);
    camera.transform().localPosition = kCameraPosition;
    camera.transform().SetEulerAngles({kCameraPitchDegrees, 0.0f, 0.0f});
    parts.camera = camera.AddComponent<Camera>();
    parts.camera->clearFlags = Camera::ClearFlags::Skybox;
    parts.camera->fieldOfView = kCameraFieldOfView;

    BallPreview& preview =
        BallPreview::Build(scene, shopnames::kPreview, nullptr, glm::vec3(0.0f, 0.0f, 0.0f), kBallRadius);
    preview.degreesPerSecond = kBallTurnDegreesPerSecond;
    preview.view = parts.camera;
    preview.depth = kBallDepth;
    // The stage's rect does not exist yet at this point; WireTheRest sets it as the preview's
    // spot.
    preview.spotShare = kBallShareOfStage;
    preview.spotLift = kBallLift;
    parts.preview = &preview;
    // The offset counts from the ball's centre: with a radius of 1 the pedestal's origin lies at y
    // = -1.44, which is 0.44 below the ball's lowest point.
    kit::MeshObject(scene, shopnames::kPedestal, &preview.gameObject(),
                    content::PedestalMesh(kPedestalRadius), std::make_shared<Material>(kPedestalMaterial),
                    {0.0f, -kBallRadius - 0.44f, 0.0f});
    parts.purchaseSparkles =
        Sparkles(scene, preview.gameObject(), shopnames::kPurchaseSparkles, palette::kTrimGold, 21);
    parts.rewardSparkles =
        Sparkles(scene, preview.gameObject(), shopnames::kRewardSparkles, palette::kSparkGem, 22);
}

}  // namespace glumo::game
