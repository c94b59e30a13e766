/*
 * Keeps a material's named properties in two separate maps, so one name can hold a colour and a
 * float independently. Reading an absent property gives zeros, so only HasColor and HasFloat tell
 * it from one that was set to zero.
 */
#include "engine/render/Material.hpp"

namespace glumo {

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {
    colors_.emplace(kMainColor, glm::vec4(1.0f));
}

void Material::SetColor(std::string_view property, const glm::vec4& rgba) {
    // The map's std::less<> lets find take the string_view directly; a std::string is built only
    // when a property is added.
    if (auto it = colors_.find(property); it != colors_.end()) {
        it->second = rgba;
    } else {
        colors_.emplace(std::string(property), rgba);
    }
}

glm::vec4 Material::GetColor(std::string_view property) const {
    const auto it = colors_.find(property);
    return it != colors_.end() ? it->second : glm::vec4(0.0f);
}

bool Material::HasColor(std::string_view property) const {
    return colors_.find(property) != colors_.end();
}

void Material::SetFloat(std::string_view property, float value) {
    if (auto it = floats_.find(property); it != floats_.end()) {
        it->second = value;
    } else {
        floats_.emplace(std::string(property), value);
    }
}

float Material::GetFloat(std::string_view property) const {
    const auto it = floats_.find(property);
    return it != floats_.end() ? it->second : 0.0f;
}

bool Material::HasFloat(std::string_view property) const {
    return floats_.find(property) != floats_.end();
}

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*this);  // Tracked's copy gives it a lifetime of its own
    // The suffix is added each time, so instantiating "Rock (Instance)" gives "Rock (Instance)
    // (Instance)".
    copy->name_ = name_ + " (Instance)";
    return copy;
}

}  // namespace glumo
