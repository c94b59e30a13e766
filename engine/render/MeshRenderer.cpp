#include "engine/render/MeshRenderer.hpp"

#include "engine/core/Engine.hpp"

namespace glumo {

void MeshRenderer::Awake() {
    engine().render().Add(*this);
}

void MeshRenderer::OnDestroy() {
    engine().render().Remove(*this);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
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
