#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/FieldTable.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

namespace glumo::testing {

// Every reference in the field table of every `T` in the scene is set: a scene built complete
// leaves none unset. `what` names the class in the failure, with the object that carries it.
template <class T>
void ExpectEveryReferenceSet(const Scene& scene, std::string_view what) {
    int found = 0;
    for (const GameObject* object : scene.objects()) {
        for (const T* component : object->GetComponents<T>()) {
            ++found;
            EXPECT_EQ(JoinNames(UnsetReferences(*component)), "")
                << what << " on \"" << object->name() << "\" has these references unset";
        }
    }
    EXPECT_GT(found, 0) << "the scene has no " << what;
}

// Each object reference in `component`'s table points at the object named after the field, or
// where the scene names it otherwise, at the name `namedOtherwise` gives for the field.
template <class T>
void ExpectObjectsNamedAfterTheirFields(
    const T& component, const std::map<std::string_view, std::string_view>& namedOtherwise = {}) {
    const std::vector<std::string_view> names = FieldNames<T>();
    for (const auto& [name, objectName] : namedOtherwise)
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end())
            << name << " is no field of the table";
    ForEachField(component, [&](const auto& field, const auto& value) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, GameObject*>) {
            if (field.kind == FieldKind::Value || value == nullptr) return;
            const auto other = namedOtherwise.find(field.name);
            EXPECT_EQ(value->name(), other != namedOtherwise.end() ? other->second : field.name)
                << "the object in " << field.name;
        }
    });
}

}  // namespace glumo::testing
