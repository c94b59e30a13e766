#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace glumo {

class Log;

// Values and keywords that every shader may read, shared by all materials. Names are looked up
// once as integer identifiers; the same name always gives the same identifier.
class ShaderGlobals {
public:
    explicit ShaderGlobals(Log& log) : log_(log) {}

    // The identifier of a property name, made on first use; never 0.
    [[nodiscard]] int PropertyToID(std::string_view name);
    // The name behind an identifier; empty for one PropertyToID never gave.
    [[nodiscard]] std::string_view PropertyName(int id) const;

    // Writes to an identifier PropertyToID never gave are logged and ignored.
    void SetGlobalFloat(int id, float value);
    void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
    void SetGlobalVector(int id, const glm::vec4& value);
    void SetGlobalVector(std::string_view name, const glm::vec4& value) {
        SetGlobalVector(PropertyToID(name), value);
    }
    // The value last set, or 0 / (0, 0, 0, 0) when none was.
    [[nodiscard]] float GetGlobalFloat(int id) const;
    [[nodiscard]] float GetGlobalFloat(std::string_view name) const;
    [[nodiscard]] glm::vec4 GetGlobalVector(int id) const;
    [[nodiscard]] glm::vec4 GetGlobalVector(std::string_view name) const;

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    [[nodiscard]] bool IsKeywordEnabled(std::string_view keyword) const;

    // Every keyword enabled.
    [[nodiscard]] const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

private:
    [[nodiscard]] bool Known(int id) const;

    Log& log_;
    std::map<std::string, int, std::less<>> ids_;
    std::vector<std::string> names_;  // names_[id - 1]
    std::map<int, float> floats_;
    std::map<int, glm::vec4> vectors_;
    std::set<std::string, std::less<>> keywords_;
};

}  // namespace glumo
