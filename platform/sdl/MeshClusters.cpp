/*
 * Groups a mesh's triangles into clusters of near neighbours, each a run of the rebuilt index list
 * with its own bounding box. Split halves ranges of order_, a list of triangle numbers, by the
 * triangles' middles; the constructor then writes the indices out cluster by cluster and measures
 * the boxes. The vertices keep their numbers, so the positions given still fit the new indices.
 */
#include "platform/sdl/MeshClusters.hpp"

#include <algorithm>
#include <glm/common.hpp>
#include <numeric>

namespace glumo {

MeshClusters::MeshClusters(const std::vector<glm::vec3>& positions,
                           const std::vector<std::uint32_t>& indices) {
    // Rounds down: of 8 indices the last 2 make no triangle and are dropped.
    const std::size_t triangles = indices.size() / 3;
    if (triangles == 0) return;
    std::vector<glm::vec3> middles(triangles);
    for (std::size_t t = 0; t < triangles; ++t) {
        middles[t] =
            (positions[indices[3 * t]] + positions[indices[3 * t + 1]] + positions[indices[3 * t + 2]]) /
            3.0f;
    }
    order_.resize(triangles);
    std::iota(order_.begin(), order_.end(), std::size_t{0});
    // A small mesh stays one cluster, with order_ left as it was.
    if (triangles < kLeastTrianglesToSplit) {
        clusters_.push_back({});
        clusters_.back().indexCount = 3 * triangles;
    } else {
        Split(0, triangles, middles);
    }
    indices_.reserve(3 * triangles);
    for (Cluster& cluster : clusters_) {
        // Split adds clusters from the front of order_ to its back, so the indices written so far
        // are also where this cluster's triangles start.
        cluster.firstIndex = indices_.size();
        const std::size_t begin = cluster.firstIndex / 3;
        // Back in the mesh's own order within the cluster.
        std::sort(order_.begin() + static_cast<std::ptrdiff_t>(begin),
                  order_.begin() + static_cast<std::ptrdiff_t>(begin + cluster.indexCount / 3));
        // The box starts from a real corner and grows over whole triangles, not their middles, so
        // the boxes of neighbouring clusters may overlap.
        cluster.boundsMin = cluster.boundsMax = positions[indices[3 * order_[begin]]];
        for (std::size_t t = begin; t < begin + cluster.indexCount / 3; ++t) {
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const std::uint32_t index = indices[3 * order_[t] + corner];
                indices_.push_back(index);
                cluster.boundsMin = glm::min(cluster.boundsMin, positions[index]);
                cluster.boundsMax = glm::max(cluster.boundsMax, positions[index]);
            }
        }
    }
    // Needed only while building.
    order_.clear();
    order_.shrink_to_fit();
}

void MeshClusters::Split(std::size_t first, std::size_t last, const std::vector<glm::vec3>& middles) {
    const auto begin = order_.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = order_.begin() + static_cast<std::ptrdiff_t>(last);
    glm::vec3 low = middles[*begin];
    glm::vec3 high = low;
    for (auto it = begin; it != end; ++it) {
        low = glm::min(low, middles[*it]);
        high = glm::max(high, middles[*it]);
    }
    const glm::vec3 extent = high - low;
    // The longest side is cut; on a tie x goes before y, and y before z.
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
    std::size_t middle = first;
    // A range exactly at the limit stays whole, while one whose middles all coincide may exceed
    // it.
    if (last - first > kMostTrianglesPerCluster && extent[axis] > 0.0f) {
        // Halves the space, not the count: middles at 0, 1 and 10 are cut at 5, giving two
        // triangles and one. A middle right on the cut goes to the second part.
        const float cut = low[axis] + 0.5f * extent[axis];
        middle = first + static_cast<std::size_t>(
                             std::stable_partition(begin, end,
                                                   [&](std::size_t t) { return middles[t][axis] < cut; }) -
                             begin);
    }
    // Every middle on one side of the cut (all at one point) leaves nothing to halve.
    if (middle == first || middle == last) {
        clusters_.push_back({});
        clusters_.back().indexCount = 3 * (last - first);
        return;
    }
    // Neither part is empty here, so each call gets a shorter range and the recursion ends.
    Split(first, middle, middles);
    Split(middle, last, middles);
}

}  // namespace glumo
