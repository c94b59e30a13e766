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

void RenderWorld::ForEachVisibleRenderer(const std::function<void(MeshRenderer&)>& fn) const {
    for (MeshRenderer* renderer : renderers_) {
        if (renderer->visible()) fn(*renderer);
    }
}

void RenderWorld::ForEachLiveParticleSystem(const std::function<void(ParticleSystem&)>& fn) const {
    for (ParticleSystem* system : particleSystems_) {
        if (system->gameObject().activeInHierarchy() && system->particleCount() > 0) fn(*system);
    }
}

}  // namespace glumo
