#include "platform/gles/GlRenderer.hpp"

#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/log/Log.hpp"

namespace glumo {

namespace {

// GL renderers that draw on the CPU, where smoothing the edges costs about as much as the whole
// world (bench/README.md has the figures).
bool SoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name != nullptr ? name : "";
    return renderer.find("llvmpipe") != std::string_view::npos ||
           renderer.find("softpipe") != std::string_view::npos ||
           renderer.find("SwiftShader") != std::string_view::npos;
}

}  // namespace

GlRenderer::GlRenderer(Log& log, std::future<FontLocator::Faces> faces)
    : errors_(log, calls_),
      target_(log),
      world_(log, calls_),
      edges_(log, calls_),
      ui_(log, calls_, std::move(faces)) {
    errors_.Check("setting up the renderer");
    // GLUMO_EDGE_SMOOTHING=on or off overrides the choice made from the renderer.
    const char* asked = std::getenv("GLUMO_EDGE_SMOOTHING");
    const std::string_view choice = asked != nullptr ? asked : "";
    edges_.enabled = choice == "on" ? true : choice == "off" ? false : !SoftwareRenderer();
    log.Info("render: edge smoothing {}{}", edges_.enabled ? "on" : "off",
             choice.empty()
                 ? (edges_.enabled ? "" : " (a software renderer; GLUMO_EDGE_SMOOTHING=on turns it on)")
                 : " (GLUMO_EDGE_SMOOTHING)");
}

void GlRenderer::Draw(const RenderWorld& world, const UiDrawList& ui, const Overlays& overlays,
                      glm::ivec2 size) {
    calls_.BeginFrame();
    drawn_ = target_.Begin(size, edges_.enabled, keepFrames_);
    if (!drawn_) return;
    world_.Draw(world, size);
    errors_.CheckFrame("drawing the world");
    if (edges_.enabled) {
        target_.BindOutput();
        edges_.Draw(target_.sceneTexture(), target_.size());
        errors_.CheckFrame("smoothing the edges");
    }
    ui_.Draw(ui, overlays, size);
    errors_.CheckFrame("drawing the interface");
}

void GlRenderer::Present() {
    if (!drawn_) return;
    target_.Present();
    // Not a wait: the driver starts on the frame, the swap that shows it comes later.
    glFlush();
    errors_.CheckFrame("presenting the frame");
    lastFrame_ = calls_.counts();
    drawn_ = false;
}

}  // namespace glumo
