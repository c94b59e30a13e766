#include <cstddef>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/content/PickupMeshes.hpp"
#include "game/presentation/PickupSpinner.hpp"
#include "game/run/Tags.hpp"
#include "game/scenes/SceneKit.hpp"
#include "game/scenes/run/RunGeometry.hpp"
#include "game/scenes/run/RunLayers.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "game/scenes/run/RunSceneAreas.hpp"
#include "game/scenes/run/RunSceneParts.hpp"

namespace glumo::game {

namespace {

// A few short-lived glints around a gem, so gems catch the eye from far down the road.
void Sparkle(Scene& scene, GameObject& gem, float radius, std::uint32_t seed) {
    auto* glints = scene.CreateObject(names::kSparkle, &gem).AddComponent<ParticleSystem>();
    glints->looping = true;
    glints->playOnAwake = true;
    glints->rateOverTime = 4.0f;
    glints->startLifetime = 0.45f;
    glints->startSpeed = 0.25f;
    glints->startSize = 0.09f;
    glints->startColor = {1.0f, 1.0f, 1.0f, 0.9f};
    glints->shapeRadius = radius;
    glints->maxParticles = 8;
    glints->randomSeed = seed;
}

using namespace geometry;

// Where the spawner's first layout puts the chain (it moves them there itself at its start).
constexpr float kFirstObstacleAhead = 50.0f;
constexpr float kObstacleSpacing = 10.0f;
// The first three of the chain are barriers, the fourth the wide barrier, the rest rocks.
constexpr std::size_t kBarriers = 3;
constexpr std::size_t kWideBarrier = 3;

GameObject& Tagged(GameObject& object, const char* tag) {
    object.SetTag(tag);
    return object;
}

// A trigger whose box stands on the object's origin.
void StandingTrigger(GameObject& object, const glm::vec3& size, int layer) {
    kit::AddBox(object, size, {0.0f, size.y * 0.5f, 0.0f}, true).layer = layer;
}

}  // namespace

void BuildField(Scene& scene, RunSceneParts& parts) {
    const auto& material = parts.worldMaterial;
    for (std::size_t i = 0; i < parts.obstacles.size(); ++i) {
        const glm::vec3 size = i < kBarriers       ? kBarrierSize
                               : i == kWideBarrier ? kWideBarrierSize
                                                   : kRockSize;
        auto mesh = i < kBarriers       ? content::BarrierMesh(size)
                    : i == kWideBarrier ? content::WideBarrierMesh(size)
                                        : content::RockMesh(size, static_cast<int>(i));
        const glm::vec3 at{0.0f, kRoadTop,
                           kBallStartZ + kFirstObstacleAhead + kObstacleSpacing * static_cast<float>(i)};
        GameObject& obstacle =
            Tagged(kit::MeshObject(scene, names::kObstacles[i], nullptr, mesh, material, at), tags::kEngel);
        StandingTrigger(obstacle, size, layers::kObstacle);
        parts.obstacles[i] = &obstacle;
    }

    // Gem rows lie along the road and spin about it; a jetpack gem spins upright.
    const float rowLength = kGemRowSpacing * static_cast<float>(kGemsPerRow - 1) + 2.0f * kGemHalfHeight;
    const auto rowMesh = content::GemRowMesh(kGemsPerRow, kGemRowSpacing, kGemSize);
    for (std::size_t i = 0; i < parts.gemRows.size(); ++i) {
        GameObject& row = Tagged(
            kit::MeshObject(scene, names::kGemRows[i], nullptr, rowMesh, material, kParkedGem), tags::kGem);
        kit::AddBox(row, {2.0f * kGemHalfHeight, 2.0f * kGemHalfHeight, rowLength}, glm::vec3(0.0f), true)
            .layer = layers::kPickup;
        row.AddComponent<gercekGEMANi>();
        Sparkle(scene, row, rowLength * 0.5f, static_cast<std::uint32_t>(i + 1));
        parts.gemRows[i] = &row;
    }
    const auto gemMesh = content::GemMesh(kGemSize);
    for (std::size_t i = 0; i < parts.jetpackGems.size(); ++i) {
        GameObject& gem =
            Tagged(kit::MeshObject(scene, names::kJetpackGems[i], nullptr, gemMesh, material, kParkedGem),
                   tags::kGem);
        kit::AddBox(gem, glm::vec3(2.0f * kGemHalfHeight), glm::vec3(0.0f), true).layer = layers::kPickup;
        gem.AddComponent<gemAni>();
        Sparkle(scene, gem, kGemHalfHeight, static_cast<std::uint32_t>(i + 11));
        parts.jetpackGems[i] = &gem;
    }

    GameObject& spring = Tagged(kit::MeshObject(scene, names::kYay, nullptr, content::SpringMesh(kSpringSize),
                                                material, kParkedGem + glm::vec3(0.0f, 0.0f, -10.0f)),
                                tags::kYay);
    StandingTrigger(spring, {kSpringSize.x, kSpringSize.y + 0.1f, kSpringSize.z}, layers::kSpring);
    parts.spring = &spring;

    GameObject& jetpack =
        Tagged(kit::MeshObject(scene, names::kJetpeck, nullptr, content::JetpackPickupMesh(kPickupSize),
                               material, kParkedPickup),
               tags::kJetpeck);
    kit::AddBox(jetpack, glm::vec3(kPickupSize), glm::vec3(0.0f), true).layer = layers::kJetpack;
    jetpack.AddComponent<gemAni>();
    parts.jetpackPickup = &jetpack;

    GameObject& carrot =
        Tagged(kit::MeshObject(scene, names::kHavucObject, nullptr, content::CarrotMesh(kPickupSize),
                               material, PickupSpinner::kParking),
               tags::kHavuc);
    kit::AddBox(carrot, {0.6f, kPickupSize, 0.6f}, glm::vec3(0.0f), true).layer = layers::kPickup;
    carrot.AddComponent<havucani>();
    parts.carrot = &carrot;
}

}  // namespace glumo::game
