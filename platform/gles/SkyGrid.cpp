/*
 * Works out the sky's colours at the corners of a fixed screen grid and turns them into a short
 * list of triangle indices. The constructor lays out the corners once; a frame then runs
 * ClearReached, Reach for each box the world may cover, and Triangles, in that order, since Reach
 * only adds marks. Triangles colours the corners through Colour, joins cells along each row and
 * puts the quads no box reached in front.
 */
#include "platform/gles/SkyGrid.hpp"

#include <algorithm>
#include <cmath>

namespace glumo {

namespace {

float Smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

glm::vec2 CornerAt(int row, int column) {
    return {-1.0f + 2.0f * static_cast<float>(column) / SkyGrid::kColumns,
            -1.0f + 2.0f * static_cast<float>(row) / SkyGrid::kRows};
}

// A row has kColumns + 1 = 25 corners, so the largest index is 40 * 25 + 24 = 1024; a finer grid
// must still fit 16 bits.
std::uint16_t Index(int row, int column) {
    return static_cast<std::uint16_t>(row * (SkyGrid::kColumns + 1) + column);
}

glm::vec3 At(const std::vector<glm::vec3>& colours, int row, int column) {
    return colours[Index(row, column)];
}

float Off(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = glm::abs(a - b);
    return std::max({d.r, d.g, d.b});
}

// Whether every inner corner of a row's edge between columns first and last lies within tolerance
// of the straight line between the two ends.
bool Straight(const std::vector<glm::vec3>& colours, int row, int first, int last, float tolerance) {
    for (int column = first + 1; column < last; ++column) {
        const float t = static_cast<float>(column - first) / static_cast<float>(last - first);
        const glm::vec3 line = glm::mix(At(colours, row, first), At(colours, row, last), t);
        if (Off(line, At(colours, row, column)) > tolerance) return false;
    }
    return true;
}

}  // namespace

SkyGrid::SkyGrid() {
    corners_.reserve(static_cast<std::size_t>((kRows + 1) * (kColumns + 1)));
    for (int row = 0; row <= kRows; ++row) {
        for (int column = 0; column <= kColumns; ++column) corners_.push_back(CornerAt(row, column));
    }
    colours_.resize(corners_.size());
    // Either list may have to hold every cell as its own quad, 40 * 24 * 6 = 5760 indices; with
    // that reserved, Triangles does not reallocate them.
    indices_.reserve(kMostIndices);
    reachedQuads_.reserve(kMostIndices);
    // Until told otherwise, the world may be anywhere.
    reached_.assign(static_cast<std::size_t>(kRows * kColumns), true);
}

void SkyGrid::ClearReached() {
    std::fill(reached_.begin(), reached_.end(), false);
}

void SkyGrid::Reach(glm::vec2 min, glm::vec2 max) {
    // Cells are 2 / kColumns wide and 2 / kRows high from (-1, -1); one that only touches the box
    // counts as met, and so does one a rounding away from it.
    constexpr float kMargin = 1e-3f;
    min -= kMargin;
    max += kMargin;
    // Clamps to cells, not cells - 1: a box wholly past the right edge gets column0 = 24 and
    // column1 = 23, so the loops mark nothing.
    const auto cellAt = [](float at, int cells) {
        return std::clamp(static_cast<int>(std::floor((at + 1.0f) * 0.5f * static_cast<float>(cells))), 0,
                          cells);
    };
    // Negated so that a NaN, which fails every comparison, also leaves here, before the conversion
    // to int.
    if (!(min.x <= max.x && min.y <= max.y)) return;
    const int column0 = cellAt(min.x, kColumns);
    const int column1 = std::min(cellAt(max.x, kColumns), kColumns - 1);
    const int row0 = cellAt(min.y, kRows);
    const int row1 = std::min(cellAt(max.y, kRows), kRows - 1);
    for (int row = row0; row <= row1; ++row) {
        for (int column = column0; column <= column1; ++column)
            reached_[static_cast<std::size_t>(row * kColumns + column)] = true;
    }
}

// Has to follow kSkyVertex step for step: Triangles judges by these colours which cells may be
// joined, while the shader computes the ones drawn.
glm::vec3 SkyGrid::Colour(const Look& look, glm::vec2 corner) {
    const glm::vec4 far = look.inverseViewProjection * glm::vec4(corner, 1.0f, 1.0f);
    glm::vec3 d = glm::normalize(glm::vec3(far) / far.w);
    const float c = std::cos(look.rotation);
    const float s = std::sin(look.rotation);
    d = glm::vec3(c * d.x - s * d.z, d.y, s * d.x + c * d.z);
    const float up = d.y;
    glm::vec3 sky = up >= 0.0f ? glm::mix(look.horizon, look.top, std::pow(std::max(up, 0.0f), 0.6f))
                               : glm::mix(look.horizon, look.ground, std::min(-up * 4.0f, 1.0f));
    const float azimuth = std::atan2(d.x, d.z);
    const float puff =
        0.5f + 0.3f * std::sin(azimuth * 3.0f + 1.3f) + 0.2f * std::sin(azimuth * 7.0f + up * 9.0f);
    // Clouds lie between up = 0.02 and 0.45, at full strength from 0.1 to 0.2.
    const float band = Smoothstep(0.02f, 0.1f, up) * (1.0f - Smoothstep(0.2f, 0.45f, up));
    sky = glm::mix(sky, glm::vec3(1.0f), Smoothstep(0.6f, 0.85f, puff) * band * 0.55f);
    sky = glm::clamp(sky * look.tint * 2.0f, 0.0f, 1.0f);
    const float haze = look.fogOn ? 1.0f - Smoothstep(0.0f, 0.12f, up) : 0.0f;
    return glm::mix(sky, look.fog, haze);
}

const std::vector<std::uint16_t>& SkyGrid::Triangles(const Look& look, float tolerance) {
    for (std::size_t i = 0; i < corners_.size(); ++i) colours_[i] = Colour(look, corners_[i]);
    indices_.clear();
    reachedQuads_.clear();
    for (int row = 0; row < kRows; ++row) {
        int first = 0;
        while (first < kColumns) {
            int last = first + 1;
            // Tries one more cell at a time and stops at the first that bends either the lower or
            // the upper edge too far. A row of one flat colour becomes a single quad: 6 indices
            // instead of 144.
            while (last < kColumns && Straight(colours_, row, first, last + 1, tolerance) &&
                   Straight(colours_, row + 1, first, last + 1, tolerance)) {
                ++last;
            }
            const std::uint16_t a = Index(row, first);
            const std::uint16_t b = Index(row, last);
            const std::uint16_t c = Index(row + 1, first);
            const std::uint16_t d = Index(row + 1, last);
            // One reached cell sends the whole joined quad to the depth-tested part.
            const auto cell = reached_.begin() + row * kColumns;
            const bool reached = std::any_of(cell + first, cell + last, [](bool r) { return r; });
            (reached ? reachedQuads_ : indices_)
                .insert((reached ? reachedQuads_ : indices_).end(), {a, b, d, a, d, c});
            first = last;
        }
    }
    // Taken before the reached quads are appended, so it marks where the open part ends.
    open_ = indices_.size();
    indices_.insert(indices_.end(), reachedQuads_.begin(), reachedQuads_.end());
    return indices_;
}

}  // namespace glumo
