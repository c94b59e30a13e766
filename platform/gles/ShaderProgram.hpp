#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstddef>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace glumo {

class GlCalls;
class Log;

// One linked GLSL ES 3.00 program. Compile and link errors are logged with the program's name
// and the compiler's own message; such a program is not valid() and draws nothing. Its uniforms
// are set through it while it is the current program, counted by the context's GlCalls; a value
// a uniform already holds is not sent again, so what stays the same over frames costs no call.
class ShaderProgram {
public:
    // Compiles both stages with "#version 300 es" and a #define for each keyword.
    ShaderProgram(Log& log, GlCalls& calls, std::string name, const char* vertexSource,
                  const char* fragmentSource, const std::vector<std::string>& keywords = {});
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    [[nodiscard]] bool valid() const { return program_ != 0; }
    [[nodiscard]] const std::string& name() const { return name_; }
    // Makes it the current program; false when it is not valid.
    bool Use() const;
    // The location of a uniform, -1 when the program has none of that name (setting -1 is a no-op).
    // Asked of GL once a name; after that found in a small table without allocating.
    [[nodiscard]] GLint Uniform(std::string_view uniformName);
    // Sets a uniform of this program, which must be the current one; location -1 sets nothing.
    void Set(GLint location, int value);
    void Set(GLint location, float value);
    void Set(GLint location, glm::vec2 value);
    void Set(GLint location, glm::vec3 value);
    void Set(GLint location, glm::vec4 value);
    void Set(GLint location, const glm::mat3& value);
    void Set(GLint location, const glm::mat4& value);

private:
    // The last value sent to a location, as bytes.
    struct Sent {
        std::array<std::byte, sizeof(glm::mat4)> bytes{};
        std::size_t size = 0;
    };

    GLuint Compile(GLenum stage, const std::string& source);
    // Whether the value differs from the one the location holds (and notes it, and counts the
    // upload, when it does); false for location -1.
    bool Changed(GLint location, const void* value, std::size_t size);

    Log& log_;
    GlCalls& calls_;
    std::string name_;
    GLuint program_ = 0;
    // Names looked up so far, with their locations: a program has a dozen or two, so a search
    // along them is cheaper than hashing, and finding one makes no key.
    std::vector<std::pair<std::string, GLint>> locations_;
    std::vector<Sent> sent_;  // by location
};

}  // namespace glumo
