/*
 * Owns the offscreen buffers of a frame and moves the frame through them. Begin makes or reuses
 * the buffers and binds the one the world is drawn into, BindOutput switches to the output, and
 * Present copies a kept frame to the window. The flags kept_, straight_ and finished_ record where
 * the pixels are, and Read chooses its framebuffer by them. All of this needs the GL context to be
 * current, the destructor included.
 */
#include "platform/gles/FrameTarget.hpp"

#include "engine/log/Log.hpp"

namespace glumo {

FrameTarget::~FrameTarget() {
    Release();
}

// Works on a partly made set too: only names that are not zero are deleted, and all are zeroed, so
// a second call deletes nothing. The zero size matches no size Begin accepts, so the next Begin
// makes the buffers anew.
void FrameTarget::Release() {
    if (scene_ != 0) glDeleteFramebuffers(1, &scene_);
    if (output_ != 0) glDeleteFramebuffers(1, &output_);
    if (sceneColour_ != 0) glDeleteTextures(1, &sceneColour_);
    if (depth_ != 0) glDeleteRenderbuffers(1, &depth_);
    if (outputColour_ != 0) glDeleteRenderbuffers(1, &outputColour_);
    scene_ = output_ = sceneColour_ = depth_ = outputColour_ = 0;
    size_ = glm::ivec2(0);
    finished_ = false;
}

// Expects every name to be zero, which is why Begin calls Release first; otherwise the old buffers
// would leak. The scene and the output have their own colour but share one depth buffer. With
// neither wanted, nothing is made and the frame goes to the window's framebuffer.
bool FrameTarget::Make(glm::ivec2 size, bool scene, bool output) {
    GLenum status = GL_FRAMEBUFFER_COMPLETE;
    if (scene || output) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    }
    if (scene) {
        glGenTextures(1, &sceneColour_);
        glBindTexture(GL_TEXTURE_2D, sceneColour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Filtered, so that the edge smoothing can read between pixels.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // A sample taken past the border gets the edge pixel, not one from the opposite side.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &scene_);
        glBindFramebuffer(GL_FRAMEBUFFER, scene_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sceneColour_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    }
    if (output) {
        glGenRenderbuffers(1, &outputColour_);
        glBindRenderbuffer(GL_RENDERBUFFER, outputColour_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glGenFramebuffers(1, &output_);
        glBindFramebuffer(GL_FRAMEBUFFER, output_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, outputColour_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        // Checked only if the scene buffer was complete, so that a good output cannot hide the
        // scene's failure.
        if (status == GL_FRAMEBUFFER_COMPLETE) status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status == GL_FRAMEBUFFER_COMPLETE) return true;
    if (!reported_) {
        log_.Error("render: cannot make a {}x{} frame buffer (status 0x{:04x}); nothing is drawn", size.x,
                   size.y, status);
    }
    // Never reset, so later failures are silent, though each Begin tries again.
    reported_ = true;
    Release();
    return false;
}

bool FrameTarget::Begin(glm::ivec2 size, bool throughScene, bool kept) {
    if (size.x <= 0 || size.y <= 0) return false;
    const bool haveScene = scene_ != 0;
    const bool haveOutput = output_ != 0;
    // Turning smoothing off at an unchanged 800x600 also lands here: scene_ is still set while
    // throughScene is false.
    if (size != size_ || haveScene != throughScene || haveOutput != kept) {
        Release();
        if (!Make(size, throughScene, kept)) return false;
        // Set after Make has succeeded, because Release has just zeroed it.
        size_ = size;
    }
    kept_ = kept;
    // Drawing is about to overwrite the output buffer, so the frame presented before can no longer
    // be read.
    finished_ = false;
    straight_ = !kept;
    glBindFramebuffer(GL_FRAMEBUFFER, throughScene ? scene_ : kept ? output_ : 0);
    glViewport(0, 0, size_.x, size_.y);
    return true;
}

void FrameTarget::BindOutput() const {
    glBindFramebuffer(GL_FRAMEBUFFER, kept_ ? output_ : 0);
    glViewport(0, 0, size_.x, size_.y);
}

void FrameTarget::Present() {
    // Cleared even when there is nothing to copy: once the window's buffers are swapped, the back
    // buffer need not hold this frame any more.
    straight_ = false;
    if (!kept_ || output_ == 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, output_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    finished_ = true;
}

std::optional<Picture> FrameTarget::Read() const {
    if (straight_) return ReadBound(0, size_);
    if (finished_ && output_ != 0) return ReadBound(output_, size_);
    return std::nullopt;
}

std::optional<Picture> FrameTarget::ReadBound(GLuint framebuffer, glm::ivec2 size) {
    Picture picture;
    picture.width = size.x;
    picture.height = size.y;
    const auto rowBytes = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(size.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Rows follow each other without padding, as rowBytes assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL counts rows from the bottom; pictures are stored from the top.
    picture.rgba.resize(bottomUp.size());
    for (int row = 0; row < size.y; ++row) {
        const auto from =
            bottomUp.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row));
        // In a picture 3 rows high, GL's rows 0, 1 and 2 go to rows 2, 1 and 0.
        std::copy(from, from + static_cast<std::ptrdiff_t>(rowBytes),
                  picture.rgba.begin() +
                      static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(size.y - 1 - row)));
    }
    return picture;
}

}  // namespace glumo
