/*
 * Keeps a renderer listed in the render world from Awake to OnDestroy and makes its private
 * material on demand.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/core/Services.hpp"
#include "engine/render/RenderWorld.hpp"

namespace glumo {

void MeshRenderer::Awake() {
    services().render.Add(*this);
}

void MeshRenderer::OnDestroy() {
    services().render.Remove(*this);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    // With the flag cleared, the next material() call copies the new material instead of handing
    // out the shared one.
    instanced_ = false;
}

Material& MeshRenderer::material() {
    if (!instanced_) {
        material_ = material_ ? material_->Instantiate() : std::make_shared<Material>();
        instanced_ = true;
    }
    return *material_;
}

}  // namespace glumo
