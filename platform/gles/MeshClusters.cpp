/*
 * Sorts a mesh's triangles into groups that lie close together and writes out their indices group
 * by group. The constructor takes each triangle's middle, lets Split reorder a list of triangle
 * numbers and report the size of each group, then walks that list to copy the indices and fit a
 * box around each group. Both work on the same order list, so the counts must follow its order and
 * add up to its length.
 */
#include "platform/gles/MeshClusters.hpp"

#include <algorithm>
#include <glm/common.hpp>
#include <numeric>

namespace glumo {

namespace {

// Halves triangles [first, last) of `order` (triangle numbers, by their middles) across the
// longest side of their middles' box until no part holds more than the most; appends each part's
// triangle count, low half first.
void Split(std::vector<std::size_t>& order, std::size_t first, std::size_t last,
           const std::vector<glm::vec3>& middles, std::vector<std::size_t>& counts) {
    const auto begin = order.begin() + static_cast<std::ptrdiff_t>(first);
    const auto end = order.begin() + static_cast<std::ptrdiff_t>(last);
    // Reads the first triangle before any test, so the range must not be empty; the constructor
    // and the check before the recursion see to that.
    glm::vec3 low = middles[*begin];
    glm::vec3 high = low;
    for (auto it = begin; it != end; ++it) {
        low = glm::min(low, middles[*it]);
        high = glm::max(high, middles[*it]);
    }
    const glm::vec3 extent = high - low;
    // Ties go to the earlier axis: an extent of (10, 4, 10) is cut across x.
    const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : extent.y >= extent.z ? 1 : 2;
    std::size_t middle = first;
    if (last - first > MeshClusters::kMostTrianglesPerCluster && extent[axis] > 0.0f) {
        // For middles from 2 to 12 the cut is at 7, and a middle at exactly 7 goes to the high
        // half.
        const float cut = low[axis] + 0.5f * extent[axis];
        middle = first + static_cast<std::size_t>(
                             std::stable_partition(begin, end,
                                                   [&](std::size_t t) { return middles[t][axis] < cut; }) -
                             begin);
    }
    // Every middle on one side of the cut (all at one point) leaves nothing to halve.
    if (middle == first || middle == last) {
        // The range stays whole here, so a cluster can exceed the most when its middles coincide.
        counts.push_back(last - first);
        return;
    }
    Split(order, first, middle, middles, counts);
    Split(order, middle, last, middles, counts);
}

}  // namespace

MeshClusters::MeshClusters(const std::vector<glm::vec3>& positions,
                           const std::vector<std::uint32_t>& indices) {
    const std::size_t triangles = indices.size() / 3;
    if (triangles == 0) return;
    std::vector<std::size_t> order(triangles);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::vector<std::size_t> counts;
    // 2047 triangles stay together; 2048 that halve evenly go through 1024 and 512 to eight
    // clusters of 256.
    if (triangles < kLeastTrianglesToSplit) {
        counts.push_back(triangles);
    } else {
        std::vector<glm::vec3> middles(triangles);
        for (std::size_t t = 0; t < triangles; ++t) {
            middles[t] =
                (positions[indices[3 * t]] + positions[indices[3 * t + 1]] + positions[indices[3 * t + 2]]) /
                3.0f;
        }
        Split(order, 0, triangles, middles, counts);
    }
    indices_.reserve(3 * triangles);
    std::size_t begin = 0;
    for (const std::size_t count : counts) {
        // Back in the mesh's own order within the cluster.
        const auto from = order.begin() + static_cast<std::ptrdiff_t>(begin);
        std::sort(from, from + static_cast<std::ptrdiff_t>(count));
        Cluster& cluster = clusters_.emplace_back();
        // Counts of 200 and 250 triangles give first indices 0 and 600, and index counts 600 and
        // 750.
        cluster.firstIndex = indices_.size();
        cluster.indexCount = 3 * count;
        // Starts the box at one of the cluster's own corners, so it does not stretch to the
        // origin.
        cluster.boundsMin = cluster.boundsMax = positions[indices[3 * order[begin]]];
        for (std::size_t t = begin; t < begin + count; ++t) {
            for (std::size_t corner = 0; corner < 3; ++corner) {
                const std::uint32_t index = indices[3 * order[t] + corner];
                indices_.push_back(index);
                cluster.boundsMin = glm::min(cluster.boundsMin, positions[index]);
                cluster.boundsMax = glm::max(cluster.boundsMax, positions[index]);
            }
        }
        begin += count;
    }
}

}  // namespace glumo
