/*
 * Gives property names integer identifiers and stores global values under them. Setting by name
 * registers a new name, while getting by name only looks it up, so reads never add identifiers.
 * Floats and vectors sit in separate maps, so one identifier can hold both.
 */
#include "engine/render/ShaderGlobals.hpp"

#include "engine/log/Log.hpp"

namespace glumo {

int ShaderGlobals::PropertyToID(std::string_view name) {
    if (const auto it = ids_.find(name); it != ids_.end()) return it->second;
    names_.emplace_back(name);
    // Taken after the append, so the first name gets 1 and names_[id - 1] finds it. Names are
    // never removed, which keeps identifiers valid.
    const int id = static_cast<int>(names_.size());
    ids_.emplace(std::string(name), id);
    return id;
}

std::string_view ShaderGlobals::PropertyName(int id) const {
    // The view points into names_, so don't keep it across a PropertyToID call that may add a name
    // and reallocate the vector.
    return Known(id) ? std::string_view(names_[static_cast<std::size_t>(id - 1)]) : std::string_view();
}

bool ShaderGlobals::Known(int id) const {
    // The lower bound matters for 0, which would pass the size test and then index names_ below
    // its start.
    return id >= 1 && static_cast<std::size_t>(id) <= names_.size();
}

void ShaderGlobals::SetGlobalFloat(int id, float value) {
    if (!Known(id)) {
        log_.Error("shader globals: no property has the identifier {}; float ignored", id);
        return;
    }
    floats_[id] = value;
}

void ShaderGlobals::SetGlobalVector(int id, const glm::vec4& value) {
    if (!Known(id)) {
        log_.Error("shader globals: no property has the identifier {}; vector ignored", id);
        return;
    }
    vectors_[id] = value;
}

float ShaderGlobals::GetGlobalFloat(int id) const {
    const auto it = floats_.find(id);
    return it != floats_.end() ? it->second : 0.0f;
}

float ShaderGlobals::GetGlobalFloat(std::string_view name) const {
    const auto it = ids_.find(name);
    return it != ids_.end() ? GetGlobalFloat(it->second) : 0.0f;
}

glm::vec4 ShaderGlobals::GetGlobalVector(int id) const {
    const auto it = vectors_.find(id);
    return it != vectors_.end() ? it->second : glm::vec4(0.0f);
}

glm::vec4 ShaderGlobals::GetGlobalVector(std::string_view name) const {
    const auto it = ids_.find(name);
    return it != ids_.end() ? GetGlobalVector(it->second) : glm::vec4(0.0f);
}

void ShaderGlobals::EnableKeyword(std::string_view keyword) {
    // Looking first avoids building a std::string for a keyword that is already on. Enabling isn't
    // counted: one DisableKeyword undoes any number of calls.
    if (keywords_.find(keyword) == keywords_.end()) keywords_.emplace(keyword);
}

void ShaderGlobals::DisableKeyword(std::string_view keyword) {
    if (const auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

bool ShaderGlobals::IsKeywordEnabled(std::string_view keyword) const {
    return keywords_.find(keyword) != keywords_.end();
}

}  // namespace glumo
