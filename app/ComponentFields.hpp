#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/core/Component.hpp"
#include "engine/core/FieldTable.hpp"
#include "engine/core/GameObject.hpp"

namespace glumo {
class Scene;
}

namespace glumo::app {

namespace detail {

template <class T>
inline constexpr bool kIsSharedPtr = false;
template <class T>
inline constexpr bool kIsSharedPtr<std::shared_ptr<T>> = true;

// A field's value as the dump shows it. A reference to an object or a component is the object's
// name (null when unset), a list of them a list of names, an object the component holds (not one
// of the scene's) whether it holds one. Any other type does not compile.
template <class T>
nlohmann::json FieldJson(const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        return {value.x, value.y, value.z, value.w};
    } else if constexpr (std::is_pointer_v<T>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
        static_assert(std::is_same_v<Target, GameObject> || std::is_base_of_v<Component, Target>,
                      "a referenced field is shown by its object's name");
        if (value == nullptr) return nullptr;
        if constexpr (std::is_same_v<Target, GameObject>) {
            return value->name();
        } else {
            return value->gameObject().name();
        }
    } else if constexpr (kIsSharedPtr<T>) {
        return value != nullptr;
    } else {
        // A list of references (a vector or an array of pointers).
        nlohmann::json names = nlohmann::json::array();
        for (const auto* entry : value) names.push_back(FieldJson(entry));
        return names;
    }
}

}  // namespace detail

// One component's fields, by its field table: each field's name and its value.
template <class T>
nlohmann::json DumpFields(const T& component) {
    nlohmann::json fields = nlohmann::json::object();
    ForEachField(component, [&fields](const auto& field, const auto& value) {
        fields[std::string(field.name)] = detail::FieldJson(value);
    });
    return fields;
}

// The fields of the run's, the menu's and the shop's key components, by class name: the first
// component of each class in the scene (for a class with several, the one on a named object).
nlohmann::json DumpComponents(const Scene& scene);

}  // namespace glumo::app
