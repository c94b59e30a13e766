/*
 * Creates the things the ball meets on the road: the obstacle chain, the gem rows, the single
 * jetpack gems, the spring, the jetpack and the carrot. Each gets a mesh, a tag, a trigger box and
 * a layer, and its pointer is kept in RunSceneParts. Apart from the obstacles, they start at
 * parking places out of play. SetUpRunWorld must have filled parts.worldMaterial, which the
 * obstacles share. Sizes come from RunGeometry, so the checks there hold for these colliders too.
 */
#include <cstddef>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/common/Tags.hpp"
#include "game/content/PickupMeshes.hpp"
#include "game/presentation/PickupSpinner.hpp"
#include "game/scenes/kit/SceneKit.hpp"
#include "game/scenes/run/RunGeometry.hpp"
#include "game/scenes/run/RunLayers.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "game/scenes/run/RunSceneAreas.hpp"
#include "game/scenes/run/RunSceneParts.hpp"

namespace glumo::game {

namespace {

// Short-lived glints popping up on a gem's faces, big and bright enough to twinkle at a phone's
// size from far down the road, between the flashes of its facets as it spins.
void Sparkle(Scene& scene, GameObject& gem, const glm::vec3& at, std::uint32_t seed) {
    // A child of the gem, so the glints travel and turn with it.
    GameObject& spot = scene.CreateObject(names::kSparkle, &gem);
    spot.transform().localPosition = at;
    auto* glints = spot.AddComponent<ParticleSystem>();
    glints->looping = true;
    glints->playOnAwake = true;
    // At 1.5 a second and 0.3 seconds of life, about 0.45 glints are alive on average, so a spot
    // is dark more often than lit; the cap of 2 bounds it.
    glints->rateOverTime = 1.5f;
    glints->startLifetime = 0.3f;
    glints->startSpeed = 0.1f;
    glints->startSize = 0.24f;
    glints->startColor = {1.0f, 1.0f, 1.0f, 1.0f};
    glints->shapeRadius = geometry::kGemSize * 0.35f;
    glints->maxParticles = 2;
    glints->randomSeed = seed;
}

using namespace geometry;

// Where the spawner's first layout puts the chain (it moves them there itself at its start).
constexpr float kFirstObstacleAhead = 50.0f;
constexpr float kObstacleSpacing = 10.0f;
// The first three of the chain are barriers, the fourth the wide barrier, the rest rocks.
constexpr std::size_t kBarriers = 3;
constexpr std::size_t kWideBarrier = 3;

// Hands the same object back, so tagging can wrap the creation call.
GameObject& Tagged(GameObject& object, const char* tag) {
    object.SetTag(tag);
    return object;
}

// A trigger whose box stands on the object's origin.
void StandingTrigger(GameObject& object, const glm::vec3& size, int layer) {
    // The box's centre is lifted by half its height, so its foot sits on the origin. A barrier 1.0
    // high standing at y = -0.73 is solid to the trigger from -0.73 up to 0.27.
    kit::AddBox(object, size, {0.0f, size.y * 0.5f, 0.0f}, true).layer = layer;
}

}  // namespace

void BuildField(Scene& scene, RunSceneParts& parts) {
    const auto& material = parts.worldMaterial;
    for (std::size_t i = 0; i < parts.obstacles.size(); ++i) {
        // The same index tests choose both size and mesh, so the two must change together; the
        // collider below uses the same size and so matches what is seen.
        const glm::vec3 size = i < kBarriers       ? kBarrierSize
                               : i == kWideBarrier ? kWideBarrierSize
                                                   : kRockSize;
        auto mesh = i < kBarriers       ? content::BarrierMesh(size)
                    : i == kWideBarrier ? content::WideBarrierMesh(size)
                                        : content::RockMesh(size, static_cast<int>(i));
        // With the ball starting at z = 20, obstacle 0 stands at 20 + 50 = 70 and the wide
        // barrier, index 3, at 100.
        const glm::vec3 at{0.0f, kRoadTop,
                           kBallStartZ + kFirstObstacleAhead + kObstacleSpacing * static_cast<float>(i)};
        GameObject& obstacle =
            Tagged(kit::MeshObject(scene, names::kObstacles[i], nullptr, mesh, material, at), tags::kEngel);
        StandingTrigger(obstacle, size, layers::kObstacle);
        parts.obstacles[i] = &obstacle;
    }

    // Gem rows lie along the road and spin about it; a jetpack gem spins upright. Pickups drop
    // soft shadows on the road, a gem row's as long as the row.
    const float rowLength = kGemRowSpacing * static_cast<float>(kGemsPerRow - 1) + 2.0f * kGemHalfHeight;
    const auto rowMesh = content::GemRowMesh(kGemsPerRow, kGemRowSpacing, kGemSize);
    const auto rowLook = content::GemMaterial();
    content::CastShadow(*rowLook, kGemSize * 0.45f, rowLength * 0.5f, kRoadTop);
    for (std::size_t i = 0; i < parts.gemRows.size(); ++i) {
        GameObject& row = Tagged(
            kit::MeshObject(scene, names::kGemRows[i], nullptr, rowMesh, rowLook, kParkedGem), tags::kGem);
        // One box covers the whole row, so the row is met as a single trigger and not gem by gem.
        kit::AddBox(row, {2.0f * kGemHalfHeight, 2.0f * kGemHalfHeight, rowLength}, glm::vec3(0.0f), true)
            .layer = layers::kPickup;
        row.AddComponent<gercekGEMANi>();
        for (int g = 0; g < kGemsPerRow; ++g) {
            // Centres the gems on the row's origin: for four of them, along is -1.5, -0.5, 0.5 and
            // 1.5.
            const float along =
                kGemRowSpacing * (static_cast<float>(g) - static_cast<float>(kGemsPerRow - 1) * 0.5f);
            // Seeds run on from row to row, 1 to 4 for the first and 5 to 8 for the second, so
            // that gems do not twinkle in step. The jetpack gems start at 101, clear of these for
            // up to 25 rows.
            Sparkle(scene, row, {0.0f, kGemSize * 0.3f, along},
                    static_cast<std::uint32_t>(i) * kGemsPerRow + static_cast<std::uint32_t>(g) + 1);
        }
        parts.gemRows[i] = &row;
    }
    const auto gemMesh = content::GemMesh(kGemSize);
    // A look apart from the rows', because the shadow's size is set on the material: 0.225 each
    // way here, against a half length of 1.8 for a row.
    const auto gemLook = content::GemMaterial();
    content::CastShadow(*gemLook, kGemSize * 0.45f, kGemSize * 0.45f, kRoadTop);
    for (std::size_t i = 0; i < parts.jetpackGems.size(); ++i) {
        GameObject& gem =
            Tagged(kit::MeshObject(scene, names::kJetpackGems[i], nullptr, gemMesh, gemLook, kParkedGem),
                   tags::kGem);
        kit::AddBox(gem, glm::vec3(2.0f * kGemHalfHeight), glm::vec3(0.0f), true).layer = layers::kPickup;
        gem.AddComponent<gemAni>();
        Sparkle(scene, gem, {0.0f, kGemSize * 0.3f, 0.0f}, static_cast<std::uint32_t>(i + 101));
        parts.jetpackGems[i] = &gem;
    }

    // Makes a look for each pickup with a shadow of its own size, given as half extents.
    const auto shadowed = [](float halfWidth, float halfLength) {
        auto look = content::PickupMaterial();
        content::CastShadow(*look, halfWidth, halfLength, kRoadTop);
        return look;
    };
    // Parked 10 units behind the gems' parking place, so it does not lie among them.
    GameObject& spring = Tagged(kit::MeshObject(scene, names::kYay, nullptr, content::SpringMesh(kSpringSize),
                                                shadowed(kSpringSize.x * 0.6f, kSpringSize.z * 0.6f),
                                                kParkedGem + glm::vec3(0.0f, 0.0f, -10.0f)),
                                tags::kYay);
    // The trigger is 0.1 taller than the mesh, and the spring has a layer of its own, apart from
    // the other pickups.
    StandingTrigger(spring, {kSpringSize.x, kSpringSize.y + 0.1f, kSpringSize.z}, layers::kSpring);
    parts.spring = &spring;

    GameObject& jetpack =
        Tagged(kit::MeshObject(scene, names::kJetpeck, nullptr, content::JetpackPickupMesh(kPickupSize),
                               shadowed(kPickupSize * 0.4f, kPickupSize * 0.4f), kParkedPickup),
               tags::kJetpeck);
    // Centred on the origin, unlike the spring's: at its height of 0.22 the box reaches down to
    // -0.18, below the rolling ball's top at -0.05.
    kit::AddBox(jetpack, glm::vec3(kPickupSize), glm::vec3(0.0f), true).layer = layers::kJetpack;
    jetpack.AddComponent<gemAni>();
    parts.jetpackPickup = &jetpack;

    GameObject& carrot =
        Tagged(kit::MeshObject(scene, names::kHavucObject, nullptr, content::CarrotMesh(kPickupSize),
                               shadowed(kPickupSize * 0.25f, kPickupSize * 0.25f), PickupSpinner::kParking),
               tags::kHavuc);
    // Narrower than it is tall. Centred at y = 0, it spans -0.4 to 0.4, so a rolling ball still
    // meets it.
    kit::AddBox(carrot, {0.6f, kPickupSize, 0.6f}, glm::vec3(0.0f), true).layer = layers::kPickup;
    carrot.AddComponent<havucani>();
    parts.carrot = &carrot;
}

}  // namespace glumo::game
