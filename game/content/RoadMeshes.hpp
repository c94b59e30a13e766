#pragma once

#include <memory>

#include "engine/render/Mesh.hpp"

namespace glumo::game::content {

// The measures of one road segment, from the scene's geometry.
struct RoadShape {
    float length = 100.0f;      // along z, from 0 at the segment's origin
    float roadWidth = 4.8f;     // across x, centred on x = 0
    float roadTop = 0.0f;       // height of the surface the ball rolls on
    float laneSpacing = 1.5f;   // distance between lane centres; stripes lie halfway
    float groundWidth = 40.0f;  // land on each side of the road
};

// A road segment of a theme (0 grass, 1 snow, 2 desert, 3 hell, 4 heaven): the road with its
// lane stripes, the land on both sides and the theme's decoration. `segment` (0 or 1) picks the
// second pair's shade and decoration layout, so two segments of a theme differ at a glance.
[[nodiscard]] std::shared_ptr<const Mesh> RoadSegmentMesh(int theme, int segment, const RoadShape& shape);

}  // namespace glumo::game::content
