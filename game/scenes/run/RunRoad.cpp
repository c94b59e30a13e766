#include <cstddef>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider.hpp"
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
    int spare = 0;
    DeferredMesh::Made previous;
    for (std::size_t theme = 0; theme < kThemes.size(); ++theme) {
        for (std::size_t half = 0; half < 2; ++half) {
            // The run starts on the grass pair; the others wait out of sight until a leapfrog.
            glm::vec3 at =
                kSpareSegmentStart + glm::vec3(0.0f, 0.0f, kSpareSegmentSpacing * static_cast<float>(spare));
            if (theme == 0) {
                at = {0.0f, 0.0f, kFirstSegmentZ + kSegmentLength * static_cast<float>(half)};
            } else {
                ++spare;
            }
            // The first pair is drawn at once; a spare one gets its mesh, made meanwhile on a
            // worker thread, when it first leaves its place.
            const int themeIndex = static_cast<int>(theme);
            const int halfIndex = static_cast<int>(half);
            GameObject& segment =
                kit::MeshObject(scene, names::kSegments[theme][half], nullptr,
                                theme == 0 ? content::RoadSegmentMesh(themeIndex, halfIndex, shape) : nullptr,
                                parts.worldMaterial, at);
            if (theme != 0) {
                auto* deferred = segment.AddComponent<DeferredMesh>();
                deferred->target = segment.GetComponent<MeshRenderer>();
                deferred->mesh = DeferredMesh::MakeAside(
                    [themeIndex, halfIndex, shape] {
                        return content::RoadSegmentMesh(themeIndex, halfIndex, shape);
                    },
                    previous);
                previous = deferred->mesh;
            }

            GameObject& surface = scene.CreateObject(names::kSurface, &segment);
            surface.SetTag(tags::kZemin);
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
