#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <memory>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/RenderWorld.hpp"
#include "game/common/Tags.hpp"
#include "game/content/CharacterMeshes.hpp"
#include "game/content/RoadMeshes.hpp"
#include "game/presentation/BendControllerRadial.hpp"
#include "game/presentation/skyboxharaket.hpp"
#include "game/scenes/kit/BallPreview.hpp"
#include "game/scenes/kit/SceneKit.hpp"
#include "game/scenes/menu/MenuObjectNames.hpp"
#include "game/scenes/menu/MenuSceneAreas.hpp"
#include "game/scenes/menu/MenuSceneParts.hpp"
#include "game/scenes/run/RunGeometry.hpp"
#include "game/scenes/run/RunTuning.hpp"

namespace glumo::game {

namespace {

using geometry::kBallRestY;

// The menu shows the start of a run on grass: the ball waits near the start of the road.
constexpr int kTheme = 0;
constexpr float kRoadBehind = 6.0f;  // road behind the ball, towards the camera
// The camera stands close behind the ball and a little to its side, so the ball sits in the open
// middle of the screen between the title and the buttons with the road running on beyond it.
// Nearly at the ball's height and tipped down a little, it keeps the horizon high enough for the
// title to stand in the sky and the ball just above the middle of the screen.
constexpr glm::vec3 kCameraAt{0.9f, kBallRestY + 0.3f, -6.3f};
constexpr glm::vec3 kBallAt{0.0f, kBallRestY, 0.0f};
constexpr float kPitchDegrees = 7.0f;
constexpr float kFieldOfView = 50.0f;
constexpr float kSkyDegreesPerSecond = 2.0f;

// Faces the camera towards `to` across the ground, tipped down by `pitch` degrees.
// The turn that points the camera from kCameraAt at kBallAt, atan2 of their offset in degrees, as a
// literal: a compiler that works atan2 out while building rounds it a bit otherwise than the
// run-time library, and the menu would then differ between builds (a test checks the figure).
constexpr float kYawDegrees = -0x1.0429ccp+3f;  // -8.13010216

void Aim(GameObject& camera, const glm::vec3& from, float pitch, float yaw) {
    camera.transform().localPosition = from;
    camera.transform().SetEulerAngles({pitch, yaw, 0.0f});
}

}  // namespace

void BuildMenuBackdrop(Scene& scene, MenuSceneParts& parts) {
    const Services& services = scene.services();
    parts.worldMaterial = std::make_shared<Material>("world");

    auto sky = std::make_shared<Material>("sky", "Skybox");
    sky->SetColor(RenderSettings::kSkyTint, kThemes[kTheme].skyTint);
    sky->SetFloat(RenderSettings::kSkyRotation, 0.0f);
    RenderSettings settings;
    settings.fog = true;
    settings.fogMode = FogMode::Linear;
    settings.fogStartDistance = tuning::kFogStart;
    settings.fogEndDistance = tuning::kFogEnd;
    settings.fogColor = kThemes[kTheme].fog;
    settings.skybox = sky;
    services.render.settings() = settings;

    // The road runs along +z from a little behind the ball, away from the camera into the haze.
    const content::RoadShape shape{.length = geometry::kSegmentLength,
                                   .roadWidth = geometry::kRoadWidth,
                                   .roadTop = geometry::kRoadTop,
                                   .laneSpacing = geometry::kLaneSpacing,
                                   .groundWidth = 40.0f};
    kit::MeshObject(scene, menunames::kRoad, nullptr, content::RoadSegmentMesh(kTheme, 0, shape),
                    parts.worldMaterial, {0.0f, 0.0f, -kRoadBehind});

    // The ball wears what the player chose in the shop, and turns slowly to show it.
    BallPreview& preview =
        BallPreview::Build(scene, menunames::kBall, nullptr, kBallAt, geometry::kBallRadius);
    preview.ShowSaved();
    GameObject& ball = preview.gameObject();
    parts.ball = &ball;
    kit::MeshObject(scene, menunames::kShadow, nullptr, content::ShadowMesh(geometry::kBallRadius * 0.9f),
                    content::ShadowMaterial(), {0.0f, geometry::kRoadTop + 0.02f, 0.0f});

    GameObject& camera = scene.CreateObject(menunames::kCamera);
    camera.SetTag(Camera::kMainCameraTag);
    Aim(camera, kCameraAt, kPitchDegrees, kYawDegrees);
    auto* lens = camera.AddComponent<Camera>();
    lens->fieldOfView = kFieldOfView;
    lens->farClipPlane = 400.0f;
    lens->clearFlags = Camera::ClearFlags::Skybox;
    parts.camera = &camera;

    scene.CreateObject(menunames::kSky).AddComponent<skyboxharaket>()->skyspeed = kSkyDegreesPerSecond;
    auto* bend = scene.CreateObject(menunames::kCurvedWorld).AddComponent<BendControllerRadial>();
    bend->m_curveOrigin = &camera;
    bend->m_curvature = tuning::kCurvature;
    bend->m_flatMargin = tuning::kFlatMargin;
    bend->m_horizonWaves = tuning::kHorizonWaves;
    bend->m_horizonWaveFrequency = tuning::kHorizonWaveFrequency;
}

}  // namespace glumo::game
