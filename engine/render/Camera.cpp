/*
 * Registers a camera with the render world from Awake to OnDestroy and computes its view and
 * projection matrices on request from the current transform and settings, so neither can go stale.
 */
#include "engine/render/Camera.hpp"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Services.hpp"
#include "engine/core/Transform.hpp"
#include "engine/render/RenderWorld.hpp"

namespace glumo {

void Camera::Awake() {
    services().render.Add(*this);
}

void Camera::OnDestroy() {
    services().render.Remove(*this);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const glm::vec3 eye = t.position();
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // Bad settings would make a singular matrix; fall back to something drawable.
    const float safeAspect = std::isfinite(aspect) && aspect > 0.0f ? aspect : 1.0f;
    // Both bounds are exclusive because the tangent of half the angle must be positive and finite;
    // 180 or NaN gives 60.
    const float fov =
        std::isfinite(fieldOfView) && fieldOfView > 0.0f && fieldOfView < 180.0f ? fieldOfView : 60.0f;
    const float nearPlane = nearClipPlane > 0.0f ? nearClipPlane : 0.01f;
    // Compared with the corrected near plane: near 0 and far 0.005 become 0.01 and 1.01.
    const float farPlane = farClipPlane > nearPlane ? farClipPlane : nearPlane + 1.0f;
    return glm::perspectiveLH_NO(glm::radians(fov), safeAspect, nearPlane, farPlane);
}

}  // namespace glumo
