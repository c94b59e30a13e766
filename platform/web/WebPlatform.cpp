/*
 * Runs the game in a browser page: opening makes the canvas, its GL context and the renderer, and
 * running then hands the browser a callback for one frame at a time. Each frame fits the canvas,
 * passes SDL's events on and steps the engine, whose installed render callback draws and presents.
 * Layout, input and drawing share one pixel size, so it is settled before the rest of the frame.
 * Open must have succeeded before Run, because the renderer is made at its end.
 */
#include "platform/web/WebPlatform.hpp"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdlib>

#include "engine/Engine.hpp"
#include "engine/log/Log.hpp"
#include "platform/gles/GlRenderer.hpp"
#include "platform/openal/OpenAlBackend.hpp"
#include "platform/sdl/FrameDescription.hpp"
#include "platform/web/WebHooks.hpp"

namespace glumo {

namespace {
constexpr const char* kCanvas = "#canvas";
}

WebPlatform::WebPlatform(Log& log) : log_(log) {}

WebPlatform::~WebPlatform() {
    // The renderer goes while its GL context still exists, and the context before its window. The
    // null checks cover an Open that stopped part way.
    renderer_.reset();
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool WebPlatform::Open() {
    // As on the desktop: the mouse's left button is a finger, and fingers never a mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log_.Error("page: SDL did not start ({})", SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Not resizable: the page's style sizes the canvas, and FitCanvas sets its pixels.
    window_ = SDL_CreateWindow("Glumo", 0, 0, 390, 844, SDL_WINDOW_OPENGL);
    if (window_ == nullptr) {
        log_.Error("page: no canvas ({})", SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        log_.Error("page: this browser gives no WebGL 2 context ({})", SDL_GetError());
        return false;
    }
    FitCanvas();
    renderer_ = std::make_unique<GlRenderer>(log_);
    // Frames go straight to the page: reading them back would stall the GPU every frame.
    renderer_->SetKeepsFrames(false);
    log_.Info("page: WebGL 2 canvas of {}x{} pixels", drawable_.x, drawable_.y);
    return true;
}

std::unique_ptr<AudioBackend> WebPlatform::CreateAudio() const {
    return OpenAlBackend::Create(clock_, log_);
}

void WebPlatform::SetStateReader(std::function<std::string()> reader) {
    WebHooks::SetStateReader(std::move(reader));
}

// Without a CSS size to read, the previous pixel size stays in use.
void WebPlatform::FitCanvas() {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    if (emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight) != EMSCRIPTEN_RESULT_SUCCESS) return;
    // A 390x844 canvas at ratio 3 is capped to 2 and gets 780x1688 pixels; a ratio of 0.5 is
    // raised to 1. Both sides are at least 1, so a collapsed canvas has no zero size.
    const double ratio = std::min(std::max(emscripten_get_device_pixel_ratio(), 1.0), kMaxPixelRatio);
    const glm::ivec2 size(std::max(1, static_cast<int>(std::lround(cssWidth * ratio))),
                          std::max(1, static_cast<int>(std::lround(cssHeight * ratio))));
    // Setting a canvas's size clears it even when the numbers are the same, so it is done only on
    // a change.
    if (size != drawable_) {
        emscripten_set_canvas_element_size(kCanvas, size.x, size.y);
        drawable_ = size;
    }
}

// The game has focus only while the page is both visible and focused. Hiding a page and then
// blurring it posts one false; showing it again posts nothing until the focus returns too. Before
// Run there is no engine to tell.
void WebPlatform::SetFocus(bool visible, bool focused) {
    const bool before = visible_ && focused_;
    visible_ = visible;
    focused_ = focused;
    const bool now = visible_ && focused_;
    if (now != before && engine_ != nullptr) engine_->PostFocusChanged(now);
}

void WebPlatform::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // The page's visibility and focus are one focus for the game, told once per change.
        if (event.type == SDL_WINDOWEVENT) {
            // Here continue goes on to the next event of the outer loop, so these four skip the
            // event mapper; other window events break out and still reach it.
            switch (event.window.event) {
                case SDL_WINDOWEVENT_HIDDEN:
                    SetFocus(false, focused_);
                    continue;
                case SDL_WINDOWEVENT_SHOWN:
                    SetFocus(true, focused_);
                    continue;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetFocus(visible_, false);
                    continue;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    SetFocus(visible_, true);
                    continue;
                default:
                    break;
            }
        }
        // A page is not quit from inside; F11 and F3 are the browser's.
        if (event.type == SDL_QUIT) continue;
        events_.Handle(event, *engine_, glm::vec2(drawable_));
    }
}

void WebPlatform::FrameThunk(void* self) {
    static_cast<WebPlatform*>(self)->Frame();
}

void WebPlatform::Frame() {
    Engine& engine = *engine_;
    FitCanvas();
    engine.ui().SetScreenSize(glm::vec2(drawable_));
    PumpEvents();
    events_.BeforeFrame(engine, glm::vec2(drawable_));
    // The hook is optional, and calling an empty std::function would throw.
    if (beforeFrame_) beforeFrame_();
    engine.Frame();
    WebHooks::FrameDone();
}

void WebPlatform::Run(Engine& engine, std::optional<double>, const std::function<void()>& beforeFrame) {
    engine_ = &engine;
    beforeFrame_ = beforeFrame;
    // The callback keeps a reference to the engine, which must therefore outlive the loop.
    engine.SetRenderer([this, &engine] {
        renderer_->Draw(engine.render(), DescribeUi(engine.ui()),
                        DescribeOverlays(engine.sdk(), engine.storeNotice(), drawable_), drawable_);
        renderer_->Present();
    });
    WebHooks::Started();
    // 0: at the browser's own rate (requestAnimationFrame); true: never returns.
    emscripten_set_main_loop_arg(&WebPlatform::FrameThunk, this, 0, true);
    std::abort();  // not reached
}

}  // namespace glumo
