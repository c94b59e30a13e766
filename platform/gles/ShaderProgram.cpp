/*
 * Builds a GL program from two shader sources and sends its uniforms, skipping values it has
 * already sent. The constructor compiles and links once, and program_ stays 0 if either step
 * fails, which makes Use return false and Uniform return -1. Callers make the program current with
 * Use, get a location from Uniform and pass it to Set, where Changed compares the value with the
 * last one noted for that location. Since the program is never linked again, cached locations and
 * values stay good for its life.
 */
#include "platform/gles/ShaderProgram.hpp"

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

#include "engine/log/Log.hpp"
#include "platform/gles/GlCalls.hpp"

namespace glumo {

namespace {

// The length GL reports includes the closing zero, so 1 means an empty log.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    if (length <= 1) return "(no message)";
    std::string text(static_cast<std::size_t>(length), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

}  // namespace

ShaderProgram::ShaderProgram(Log& log, GlCalls& calls, std::string name, const char* vertexSource,
                             const char* fragmentSource, const std::vector<std::string>& keywords)
    : log_(log), calls_(calls), name_(std::move(name)) {
    // GLSL wants the #version line before anything else, so the keywords come after it: a keyword
    // FOG gives "#version 300 es", then "#define FOG".
    std::string header = "#version 300 es\n";
    for (const std::string& keyword : keywords) header += "#define " + keyword + "\n";
    // Both stages are compiled before either is checked, so one run logs the errors of both.
    const GLuint vertex = Compile(GL_VERTEX_SHADER, header + vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, header + fragmentSource);
    if (vertex == 0 || fragment == 0) {
        // One of the two may be 0, which glDeleteShader ignores.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // GL keeps an attached shader until its program is deleted, so these calls just give up our
    // hold on them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        log_.Error("render: shader program '{}' does not link: {}", name_, InfoLog(program, true));
        glDeleteProgram(program);
        return;
    }
    program_ = program;
}

ShaderProgram::~ShaderProgram() {
    if (program_ != 0) glDeleteProgram(program_);
}

// Returns 0 after logging when the stage does not compile. Uses log_ and name_, which the
// constructor's initialisers have set by then.
GLuint ShaderProgram::Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        log_.Error("render: {} shader of '{}' does not compile: {}",
                   stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name_, InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

bool ShaderProgram::Use() const {
    if (program_ == 0) return false;
    calls_.UseProgram(program_);
    return true;
}

GLint ShaderProgram::Uniform(std::string_view uniformName) {
    if (program_ == 0) return -1;
    for (const auto& [name, location] : locations_) {
        if (name == uniformName) return location;
    }
    // A string_view need not end in a zero, which GL needs, so the name is copied. A location of
    // -1 is kept too, so a missing uniform is asked of GL once.
    std::string key(uniformName);
    const GLint location = glGetUniformLocation(program_, key.c_str());
    locations_.emplace_back(std::move(key), location);
    // Locations are small numbers below GL_MAX_UNIFORM_LOCATIONS: their last values go by index.
    if (location >= 0 && static_cast<std::size_t>(location) >= sent_.size())
        sent_.resize(static_cast<std::size_t>(location) + 1);
    return location;
}

// Compares bytes, so 0.0 and -0.0 count as different and are sent. The largest value given by a
// Set is a mat4, which is just what Sent has room for.
bool ShaderProgram::Changed(GLint location, const void* value, std::size_t size) {
    if (location < 0) return false;
    const auto index = static_cast<std::size_t>(location);
    if (index >= sent_.size()) sent_.resize(index + 1);  // a location not asked of Uniform
    Sent& sent = sent_[index];
    // A fresh entry has size 0, which matches no value, so the first one is sent even when it is
    // all zeros.
    if (sent.size == size && std::memcmp(sent.bytes.data(), value, size) == 0) return false;
    // Noted before the caller's glUniform call: if another program were current then, this table
    // would no longer match what the uniform holds.
    std::memcpy(sent.bytes.data(), value, size);
    sent.size = size;
    calls_.CountUniform();
    return true;
}

void ShaderProgram::Set(GLint location, int value) {
    if (Changed(location, &value, sizeof(value))) glUniform1i(location, value);
}

void ShaderProgram::Set(GLint location, float value) {
    if (Changed(location, &value, sizeof(value))) glUniform1f(location, value);
}

void ShaderProgram::Set(GLint location, glm::vec2 value) {
    if (Changed(location, &value, sizeof(value))) glUniform2fv(location, 1, glm::value_ptr(value));
}

void ShaderProgram::Set(GLint location, glm::vec3 value) {
    if (Changed(location, &value, sizeof(value))) glUniform3fv(location, 1, glm::value_ptr(value));
}

void ShaderProgram::Set(GLint location, glm::vec4 value) {
    if (Changed(location, &value, sizeof(value))) glUniform4fv(location, 1, glm::value_ptr(value));
}

// glm stores matrices column by column, as GL reads them, hence GL_FALSE for no transposing.
void ShaderProgram::Set(GLint location, const glm::mat3& value) {
    if (Changed(location, &value, sizeof(value)))
        glUniformMatrix3fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

void ShaderProgram::Set(GLint location, const glm::mat4& value) {
    if (Changed(location, &value, sizeof(value)))
        glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace glumo
