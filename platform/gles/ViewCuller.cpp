#include "platform/gles/ViewCuller.hpp"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>

namespace glumo {

ViewCuller::ViewCuller(const glm::mat4& viewProjection, const glm::vec3& eye, const Bend& bend,
                       std::optional<float> fogEnd)
    : viewProjection_(viewProjection), eye_(eye), bend_(bend), fogEnd_(fogEnd) {
    // The planes of the clip volume -w <= x, y, z <= w, seen in world space: each row of the
    // matrix added to or taken from its last row.
    const glm::mat4 m = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[static_cast<std::size_t>(axis * 2)] = m[3] + m[axis];
        planes_[static_cast<std::size_t>(axis * 2 + 1)] = m[3] - m[axis];
    }
    for (glm::vec4& plane : planes_) {
        const float length = glm::length(glm::vec3(plane));
        if (length > 0.0f) plane /= length;
    }
    const glm::vec2 ahead(bend_.ahead.x, bend_.ahead.z);
    const float aheadLength = glm::length(ahead);
    bend_.ahead = aheadLength > 1e-5f ? glm::vec3(ahead.x, 0.0f, ahead.y) / aheadLength : glm::vec3(0, 0, 1);
}

float ViewCuller::Fall(float distance) const {
    const float beyond = std::max(distance - bend_.flatMargin, 0.0f);
    return bend_.curvature * beyond * beyond;
}

ViewCuller::Sphere ViewCuller::Bounds(const glm::vec3& boxMin, const glm::vec3& boxMax,
                                      const glm::mat4& model) const {
    const glm::vec3 localCenter = (boxMin + boxMax) * 0.5f;
    const float localRadius = glm::length(boxMax - boxMin) * 0.5f;
    const float stretch = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                    glm::length(glm::vec3(model[2]))});
    Sphere sphere{glm::vec3(model * glm::vec4(localCenter, 1.0f)), localRadius * stretch};
    if (!bend_.on || bend_.curvature == 0.0f) return sphere;

    // Every vertex lies within the radius of the centre, so its weighted distance from the curve
    // origin lies between these two, and its fall between the falls there (waves included).
    const glm::vec2 offset(sphere.center.x - bend_.origin.x, sphere.center.z - bend_.origin.z);
    const float plain = glm::length(offset);
    const float low = std::min(std::abs(bend_.scaleAcross), std::abs(bend_.scaleAlong));
    const float high = std::max(std::abs(bend_.scaleAcross), std::abs(bend_.scaleAlong));
    const float near = std::max(plain - sphere.radius, 0.0f) * low;
    const float far = (plain + sphere.radius) * high;
    float lowest = std::min(Fall(near), Fall(far));
    float highest = std::max(Fall(near), Fall(far));
    if (bend_.waves) {
        lowest = std::min(lowest * 0.5f, lowest * 1.5f);
        highest = std::max(highest * 0.5f, highest * 1.5f);
    }
    sphere.center.y -= (lowest + highest) * 0.5f;
    sphere.radius += (highest - lowest) * 0.5f;
    return sphere;
}

bool ViewCuller::Visible(const Sphere& sphere) const {
    if (!std::isfinite(sphere.radius) || !std::isfinite(sphere.center.x + sphere.center.y + sphere.center.z))
        return true;  // nothing sensible to cull by: draw it and let the GPU clip
    for (const glm::vec4& plane : planes_) {
        if (glm::dot(glm::vec3(plane), sphere.center) + plane.w < -sphere.radius) return false;
    }
    return !fogEnd_ || glm::length(sphere.center - eye_) - sphere.radius <= *fogEnd_;
}

ViewCuller::ScreenBox ViewCuller::OnScreen(const Sphere& sphere) const {
    const ScreenBox whole;
    if (!std::isfinite(sphere.radius) || !std::isfinite(sphere.center.x + sphere.center.y + sphere.center.z))
        return whole;
    // The cube round the sphere: seen from in front of the eye, its picture is the hull of its
    // corners' pictures, and the sphere's lies inside it.
    ScreenBox box{glm::vec2(std::numeric_limits<float>::max()),
                  glm::vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 offset((corner & 1) != 0 ? 1.0f : -1.0f, (corner & 2) != 0 ? 1.0f : -1.0f,
                               (corner & 4) != 0 ? 1.0f : -1.0f);
        const glm::vec4 clip = viewProjection_ * glm::vec4(sphere.center + offset * sphere.radius, 1.0f);
        if (!(clip.w > 1e-4f)) return whole;
        const glm::vec2 at = glm::vec2(clip) / clip.w;
        box.min = glm::min(box.min, at);
        box.max = glm::max(box.max, at);
    }
    if (!std::isfinite(box.min.x + box.min.y + box.max.x + box.max.y)) return whole;
    return box;
}

}  // namespace glumo
