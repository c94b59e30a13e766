/*
 * Passes calls on to GL and adds each to the frame's counts, which BeginFrame sets back to zero.
 * UseProgram also remembers the current program to skip repeats, so within a frame programs must
 * be switched through it, or the remembered one goes stale.
 */
#include "platform/gles/GlCalls.hpp"

namespace glumo {

namespace {

// At one byte per channel; a format other than the three named counts as 4 bytes, as RGBA does.
std::size_t BytesPerPixel(GLenum format) {
    return format == GL_RED ? 1 : format == GL_RG ? 2 : format == GL_RGB ? 3 : 4;
}

}  // namespace

void GlCalls::BeginFrame() {
    counts_ = {};
    programKnown_ = false;
}

void GlCalls::UseProgram(GLuint program) {
    // Asking for programs 3, 3 and 5 in one frame makes two switches.
    if (programKnown_ && program == program_) return;
    glUseProgram(program);
    program_ = program;
    programKnown_ = true;
    ++counts_.programSwitches;
}

void GlCalls::DrawArrays(GLenum mode, GLint first, GLsizei count) {
    glDrawArrays(mode, first, count);
    ++counts_.draws;
}

void GlCalls::DrawElements(GLenum mode, GLsizei count, GLenum type, std::size_t offsetBytes) {
    // With an index buffer bound, GL reads this pointer as a byte offset into it: skipping 6
    // indices of GL_UNSIGNED_SHORT takes 12.
    glDrawElements(mode, count, type, reinterpret_cast<const void*>(offsetBytes));
    ++counts_.draws;
}

void GlCalls::BufferData(GLenum target, std::size_t bytes, const void* data, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
    if (data == nullptr) return;
    ++counts_.bufferUploads;
    counts_.bufferBytes += bytes;
}

void GlCalls::BufferSubData(GLenum target, std::size_t offset, std::size_t bytes, const void* data) {
    glBufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
    ++counts_.bufferUploads;
    counts_.bufferBytes += bytes;
}

void GlCalls::TexImage2D(GLint internalFormat, GLsizei width, GLsizei height, GLenum format,
                         const void* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    if (pixels == nullptr) return;
    ++counts_.textureUploads;
    // A 256x128 upload adds 32768 bytes as GL_RED and 131072 as GL_RGBA.
    counts_.textureBytes +=
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel(format);
}

void GlCalls::TexSubImage2D(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                            const void* pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format, GL_UNSIGNED_BYTE, pixels);
    ++counts_.textureUploads;
    counts_.textureBytes +=
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel(format);
}

GLenum GlCalls::GetError() {
    // The read that finds no error is counted too.
    ++counts_.errorChecks;
    return glGetError();
}

}  // namespace glumo
