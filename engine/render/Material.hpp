#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Weak.hpp"

namespace glumo {

// How a surface is drawn: a shader by name and named colour and float properties that the
// shader reads. Renderers share one material until one of them asks for its own instance.
class Material : public Tracked {
public:
    static constexpr const char* kMainColor = "_Color";
    static constexpr const char* kDefaultShader = "Standard";

    // A material of that shader whose main colour is white.
    explicit Material(std::string name = "Material", std::string shader = kDefaultShader);

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] const std::string& shader() const { return shader_; }

    // Sets a colour property, adding it when the material does not have it yet.
    void SetColor(std::string_view property, const glm::vec4& rgba);
    // The colour property, or (0, 0, 0, 0) when the material has none of that name.
    [[nodiscard]] glm::vec4 GetColor(std::string_view property) const;
    [[nodiscard]] bool HasColor(std::string_view property) const;
    // The main colour ("_Color").
    [[nodiscard]] glm::vec4 color() const { return GetColor(kMainColor); }
    void SetMainColor(const glm::vec4& rgba) { SetColor(kMainColor, rgba); }

    // Sets a float property, adding it when the material does not have it yet.
    void SetFloat(std::string_view property, float value);
    // The float property, or 0 when the material has none of that name.
    [[nodiscard]] float GetFloat(std::string_view property) const;
    [[nodiscard]] bool HasFloat(std::string_view property) const;

    // A separate copy with its own lifetime, named "<name> (Instance)".
    [[nodiscard]] std::shared_ptr<Material> Instantiate() const;

private:
    std::string name_;
    std::string shader_;
    std::map<std::string, glm::vec4, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace glumo
