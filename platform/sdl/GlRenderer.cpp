/*
 * Draws the world and then the interface over it into the frame target, which Present copies to
 * the window; drawn_ joins the two calls, so a frame whose buffers failed is skipped and none is
 * presented twice.
 */
#include "platform/sdl/GlRenderer.hpp"

#include "engine/core/Engine.hpp"

namespace glumo {

GlRenderer::GlRenderer(Log& log) : errors_(log), target_(log), world_(log), ui_(log) {
    errors_.Check("setting up the renderer");
}

void GlRenderer::Render(Engine& engine, glm::ivec2 size) {
    drawn_ = target_.Begin(size);
    if (!drawn_) return;
    world_.Draw(engine.render(), size);
    errors_.Check("drawing the world");
    ui_.Draw(engine, size);
    errors_.Check("drawing the interface");
}

void GlRenderer::Present() {
    if (!drawn_) return;
    target_.Present();
    errors_.Check("presenting the frame");
    drawn_ = false;
}

}  // namespace glumo
