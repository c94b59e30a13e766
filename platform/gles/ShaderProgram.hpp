#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace glumo {

class Log;

// One linked GLSL ES 3.00 program. Compile and link errors are logged with the program's name
// and the compiler's own message; such a program is not valid() and draws nothing.
class ShaderProgram {
public:
    // Compiles both stages with "#version 300 es" and a #define for each keyword.
    ShaderProgram(Log& log, std::string name, const char* vertexSource, const char* fragmentSource,
                  const std::vector<std::string>& keywords = {});
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    [[nodiscard]] bool valid() const { return program_ != 0; }
    [[nodiscard]] const std::string& name() const { return name_; }
    // Makes it the current program; false when it is not valid.
    bool Use() const;
    // The location of a uniform, -1 when the program has none of that name (setting -1 is a no-op).
    [[nodiscard]] GLint Uniform(std::string_view uniformName);

private:
    GLuint Compile(GLenum stage, const std::string& source);

    Log& log_;
    std::string name_;
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace glumo
