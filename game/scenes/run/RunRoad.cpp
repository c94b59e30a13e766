/*
 * Builds the road as two segments per theme, with the first theme's pair laid end to end at the
 * start and the rest parked at spare places. Each segment carries a solid surface for the ball and
 * two trigger markers, and is stored in RunSceneParts by theme and half. Meshes of the parked
 * segments come from jobs handed to a worker, matched to their segments by a running index.
 */
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/common/Tags.hpp"
#include "game/content/RoadMeshes.hpp"
#include "game/presentation/DeferredMesh.hpp"
#include "game/scenes/kit/SceneKit.hpp"
#include "game/scenes/run/RunGeometry.hpp"
#include "game/scenes/run/RunLayers.hpp"
#include "game/scenes/run/RunObjectNames.hpp"
#include "game/scenes/run/RunSceneAreas.hpp"
#include "game/scenes/run/RunSceneParts.hpp"

namespace glumo::game {

namespace {

using namespace geometry;

// A trigger across the road and high above it, `atZ` along the segment.
void Marker(Scene& scene, GameObject& segment, const char* name, const char* tag, float atZ) {
    GameObject& marker = scene.CreateObject(name, &segment);
    marker.SetTag(tag);
    marker.transform().localPosition = {0.0f, kRoadTop, atZ};
    // The box reaches 1 unit past the road on each side. Its centre is raised by half its height
    // less 1, so its bottom lies 1 unit below the road top and a ball on the surface still crosses
    // it.
    kit::AddBox(marker, {kRoadWidth + 2.0f, kMarkerHeight, kMarkerDepth},
                {0.0f, kMarkerHeight * 0.5f - 1.0f, 0.0f}, true)
        .layer = layers::kMarker;
}

}  // namespace

void BuildRoad(Scene& scene, RunSceneParts& parts) {
    const content::RoadShape shape{.length = kSegmentLength,
                                   .roadWidth = kRoadWidth,
                                   .roadTop = kRoadTop,
                                   .laneSpacing = kLaneSpacing,
                                   .groundWidth = 40.0f};
    const char* const leapfrogTags[2] = {tags::kYol1Engel, tags::kYol2Engel};
    // The first pair is drawn at once; the spare ones get their meshes, made meanwhile on a
    // worker thread, when they first leave their places.
    std::vector<std::function<std::shared_ptr<const Mesh>()>> spareMeshes;
    // Jobs are queued theme by theme, first half before second, the same order in which the loop
    // below counts spare: theme 3, half 1 is job (3 - 1) * 2 + 1 = 5. Changing the order of one
    // loop alone would give segments the wrong mesh.
    for (std::size_t theme = 1; theme < kThemes.size(); ++theme) {
        for (int half = 0; half < 2; ++half) {
            // Everything is captured by value, because the job runs on another thread and must not
            // depend on this function's locals.
            spareMeshes.emplace_back([theme = static_cast<int>(theme), half, shape] {
                return content::RoadSegmentMesh(theme, half, shape);
            });
        }
    }
    const DeferredMesh::Worker worker = DeferredMesh::MakeAside(std::move(spareMeshes));
    int spare = 0;
    for (std::size_t theme = 0; theme < kThemes.size(); ++theme) {
        for (std::size_t half = 0; half < 2; ++half) {
            // The run starts on the grass pair; the others wait out of sight until a leapfrog.
            glm::vec3 at =
                kSpareSegmentStart + glm::vec3(0.0f, 0.0f, kSpareSegmentSpacing * static_cast<float>(spare));
            // Half 1 starts one segment length after half 0, so the pair joins without a gap.
            if (theme == 0) at = {0.0f, 0.0f, kFirstSegmentZ + kSegmentLength * static_cast<float>(half)};
            GameObject& segment = kit::MeshObject(
                scene, names::kSegments[theme][half], nullptr,
                theme == 0 ? content::RoadSegmentMesh(0, static_cast<int>(half), shape) : nullptr,
                parts.worldMaterial, at);
            if (theme != 0) {
                auto* deferred = segment.AddComponent<DeferredMesh>();
                deferred->target = segment.GetComponent<MeshRenderer>();
                deferred->mesh = worker.meshes[static_cast<std::size_t>(spare)];
                deferred->worker = worker.thread;
                ++spare;
            }

            GameObject& surface = scene.CreateObject(names::kSurface, &segment);
            surface.SetTag(tags::kZemin);
            // The centre sits half a thickness under kRoadTop, which puts the top face exactly at
            // the road's height, and half a length forward, so the box runs from the segment's
            // origin to its end.
            kit::AddBox(surface, {kRoadWidth, kSurfaceThickness, kSegmentLength},
                        {0.0f, kRoadTop - kSurfaceThickness * 0.5f, kSegmentLength * 0.5f}, false)
                .layer = layers::kRoad;
            Marker(scene, segment, names::kLeapfrogMarker, leapfrogTags[half], kLeapfrogMarkerZ);
            Marker(scene, segment, names::kThemeMarker, kThemes[theme].markerTag, kThemeMarkerZ);
            parts.segments[theme][half] = &segment;
        }
    }
}

}  // namespace glumo::game
