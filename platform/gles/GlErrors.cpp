/*
 * Drains GL's pending errors after a stage and logs each pair of stage and code the first time it
 * turns up. The reads go through GlCalls and so show in its counts, and reported_ keeps the pairs
 * as long as this object lives.
 */
#include "platform/gles/GlErrors.hpp"

#include <GLES3/gl3.h>

#include "engine/log/Log.hpp"
#include "platform/gles/GlCalls.hpp"

namespace glumo {

namespace {
// glGetError keeps returning a code while the context is lost; never loop for ever.
constexpr int kMaxErrorsPerCheck = 16;
}  // namespace

int GlErrors::Check(std::string_view stage) {
    int count = 0;
    for (GLenum code = calls_.GetError(); code != GL_NO_ERROR && count < kMaxErrorsPerCheck;
         code = calls_.GetError()) {
        // Repeats count as well, so the result can be above zero with nothing logged.
        ++count;
        // The second member is true only for a pair not yet in the set.
        if (reported_.emplace(std::string(stage), code).second) {
            log_.Error("render: OpenGL reported {} (0x{:04x}) while {}; this is logged once", Name(code),
                       code, stage);
        }
    }
    return count;
}

const char* GlErrors::Name(unsigned int code) {
    switch (code) {
        case GL_INVALID_ENUM:
            return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE:
            return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION:
            return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY:
            return "GL_OUT_OF_MEMORY";
        default:
            return "an unknown OpenGL error";
    }
}

}  // namespace glumo
