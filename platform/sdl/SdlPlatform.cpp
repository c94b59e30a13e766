#include "platform/sdl/SdlPlatform.hpp"

#include <cstdio>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "engine/core/Engine.hpp"
#include "engine/log/Log.hpp"

namespace glumo {

SdlPlatform::~SdlPlatform() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

bool SdlPlatform::Open(int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "glumo: cannot open a window (%s); use --headless to run without a display\n",
                     SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    // Without a display SDL quietly falls back to an invisible window; unless that was asked
    // for by name, it is no place to play.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool chosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!chosen && (driver == "offscreen" || driver == "dummy")) {
        std::fprintf(stderr, "glumo: no display found; use --headless to run without a window\n");
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    window_ = SDL_CreateWindow("Glumo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        std::fprintf(stderr, "glumo: cannot open a window (%s); use --headless to run without a display\n",
                     SDL_GetError());
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        std::fprintf(stderr, "glumo: cannot create an OpenGL ES 3 context (%s); use --headless to run without a display\n",
                     SDL_GetError());
        return false;
    }
    log_.Info("window open: {}x{}, {}", width, height, reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

void SdlPlatform::PumpEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) engine.PostQuit();
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.PostFocusChanged(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.PostFocusChanged(true);
        }
    }
}

void SdlPlatform::Run(Engine& engine, std::optional<double> seconds, const std::function<void()>& beforeFrame) {
    engine.SetRenderer([this] {
        int w = 0;
        int h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        glViewport(0, 0, w, h);
        glClearColor(0.55f, 0.78f, 0.95f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    });
    const double end = seconds ? clock_.Now() + *seconds : 0.0;
    int appliedSync = -2;
    while (!engine.application().quitRequested() && (!seconds || clock_.Now() < end)) {
        if (engine.application().vSyncCount != appliedSync) {
            appliedSync = engine.application().vSyncCount;
            SDL_GL_SetSwapInterval(appliedSync > 0 ? 1 : 0);
        }
        const double frameStart = clock_.Now();
        PumpEvents(engine);
        if (beforeFrame) beforeFrame();
        engine.Frame();
        SDL_GL_SwapWindow(window_);
        if (const int rate = engine.application().targetFrameRate; rate > 0 && appliedSync <= 0) {
            clock_.SleepFor(frameStart + 1.0 / rate - clock_.Now());
        }
    }
    engine.SetRenderer({});
}

}  // namespace glumo
