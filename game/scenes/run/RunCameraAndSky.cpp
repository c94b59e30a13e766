#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/RenderWorld.hpp"
#include "game/common/Tags.hpp"
#include "game/presentation/BendControllerRadial.hpp"
#include "game/presentation/KAMERA.hpp"
#include "game/presentation/skyboxharaket.hpp"
#include "game/scenes/run/RunGeometry.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "game/scenes/run/RunSceneAreas.hpp"
#include "game/scenes/run/RunSceneParts.hpp"
#include "game/scenes/run/RunTuning.hpp"

namespace glumo::game {

namespace {

constexpr const char* kWorldMaterial = "world";
constexpr const char* kSkyMaterial = "sky";
constexpr const char* kSkyShader = "Skybox";
constexpr float kFarClip = 400.0f;

}  // namespace

void SetUpRunWorld(Scene& scene, RunSceneParts& parts) {
    const Services& services = scene.services();
    parts.worldMaterial = std::make_shared<Material>(kWorldMaterial);

    // The run controller tints the sky and recolours the fog as the themes change; it starts
    // them on grass itself.
    parts.sky = std::make_shared<Material>(kSkyMaterial, kSkyShader);
    parts.sky->SetColor(RenderSettings::kSkyTint, kThemes[0].skyTint);
    parts.sky->SetFloat(RenderSettings::kSkyRotation, 0.0f);

    RenderSettings settings;
    settings.fog = true;
    settings.fogMode = FogMode::Linear;
    settings.fogStartDistance = tuning::kFogStart;
    settings.fogEndDistance = tuning::kFogEnd;
    settings.fogColor = kThemes[0].fog;
    settings.skybox = parts.sky;
    services.render.settings() = settings;

    // Gravity is the world's, not the scene's: a run left during a jetpack flight would hand the
    // next one no gravity at all. Every run starts from the platform's own.
    services.physics.SetGravity({0.0f, Physics::kDefaultGravityY, 0.0f});
}

void BuildCameraAndSky(Scene& scene, RunSceneParts& parts) {
    GameObject& camera = scene.CreateObject(names::kKamera);
    camera.SetTag(Camera::kMainCameraTag);
    const glm::vec3 ball = parts.karkter->transform().position();
    camera.transform().localPosition = ball + geometry::kCameraOffset;
    camera.transform().SetEulerAngles({geometry::kCameraPitchDegrees, 0.0f, 0.0f});
    parts.camera = camera.AddComponent<Camera>();
    parts.camera->farClipPlane = kFarClip;
    parts.camera->clearFlags = Camera::ClearFlags::Skybox;
    camera.AddComponent<KAMERA>()->kure = parts.karkter;

    GameObject& sky = scene.CreateObject(names::kSky);
    sky.AddComponent<skyboxharaket>()->skyspeed = tuning::kSkyDegreesPerSecond;

    // The world bends away from the camera, wherever it follows the ball.
    auto* bend = scene.CreateObject(names::kCurvedWorld).AddComponent<BendControllerRadial>();
    bend->m_curveOrigin = &camera;
    bend->m_curvature = tuning::kCurvature;
    bend->m_flatMargin = tuning::kFlatMargin;
    bend->m_horizonWaves = tuning::kHorizonWaves;
    bend->m_horizonWaveFrequency = tuning::kHorizonWaveFrequency;
    parts.bend = bend;
}

}  // namespace glumo::game
