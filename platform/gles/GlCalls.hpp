#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace glumo {

// The GL calls that cost a frame the most where each one crosses into another process (a
// browser's WebGL): draws, program switches, uniform uploads, buffer and texture uploads and
// error checks. The renderer makes them here, so that every frame's are counted and a program
// already in use is not switched to again. One per GL context; the renderer's parts share it.
class GlCalls {
public:
    // What one frame called, or has called so far.
    struct Counts {
        int draws = 0;            // glDraw* calls
        int programSwitches = 0;  // glUseProgram calls (each changes the program)
        int uniformUploads = 0;   // glUniform* calls
        int bufferUploads = 0;    // glBufferData / glBufferSubData calls with data
        std::size_t bufferBytes = 0;
        int textureUploads = 0;  // glTexImage2D / glTexSubImage2D calls with pixels
        std::size_t textureBytes = 0;
        int errorChecks = 0;  // glGetError calls
    };

    // Starts the counts of a new frame. The program in use is taken as unknown, so that the first
    // switch of a frame is always made, whatever was bound in between.
    void BeginFrame();
    // The counts since BeginFrame.
    [[nodiscard]] const Counts& counts() const { return counts_; }

    // Makes the program current unless it already is.
    void UseProgram(GLuint program);
    void DrawArrays(GLenum mode, GLint first, GLsizei count);
    void DrawElements(GLenum mode, GLsizei count, GLenum type, std::size_t offsetBytes);
    // Buffer uploads to the buffer bound to target; data may be null to size a buffer (not counted).
    void BufferData(GLenum target, std::size_t bytes, const void* data, GLenum usage);
    void BufferSubData(GLenum target, std::size_t offset, std::size_t bytes, const void* data);
    // Uploads of single-byte-channel or RGBA8 pixels to the bound 2D texture.
    void TexImage2D(GLint internalFormat, GLsizei width, GLsizei height, GLenum format, const void* pixels);
    void TexSubImage2D(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, const void* pixels);
    // Reads one error flag.
    GLenum GetError();
    // Counts one glUniform* call made elsewhere (ShaderProgram makes them).
    void CountUniform() { ++counts_.uniformUploads; }

private:
    Counts counts_;
    GLuint program_ = 0;
    bool programKnown_ = false;
};

}  // namespace glumo
