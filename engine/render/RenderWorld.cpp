#include "engine/render/RenderWorld.hpp"

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Services.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace glumo {

// Defined with its service rather than with Component, so that engine/core never includes the
// folders built on it.
RenderWorld& Component::render() const {
    return services().render;
}

Camera* RenderWorld::mainCamera() const {
    for (Camera* camera : cameras_) {
        if (camera->isActiveAndEnabled() && camera->gameObject().CompareTag(Camera::kMainCameraTag))
            return camera;
    }
    return nullptr;
}

}  // namespace glumo
