#include "platform/sdl/SdlPlatform.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/Engine.hpp"
#include "engine/audio/VolumeMixer.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/DesktopAndroidBridge.hpp"
#include "platform/gles/GlRenderer.hpp"
#include "platform/openal/OpenAlBackend.hpp"
#include "platform/sdl/FrameDescription.hpp"

namespace glumo {

namespace {

// Hands the allocator's free pages back to the system, where the C library can.
void ReturnFreeMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace

SdlPlatform::SdlPlatform(Log& log) : log_(log), window_(log) {}

// The renderer's GL objects go before the context that holds them.
SdlPlatform::~SdlPlatform() {
    renderer_.reset();
}

bool SdlPlatform::Open(int width, int height) {
    return Open(
        WindowPlacement{.size = glm::ivec2(width, height), .position = std::nullopt, .fullscreen = false});
}

namespace {
float Unit(int volume) {
    return static_cast<float>(std::clamp(volume, 0, PlayerSettings::kMaxVolume)) /
           static_cast<float>(PlayerSettings::kMaxVolume);
}
}  // namespace

std::unique_ptr<AudioBackend> SdlPlatform::CreateAudio() {
    std::unique_ptr<AudioBackend> device = audioAhead_.valid() ? audioAhead_.get() : nullptr;
    if (!device) device = OpenAlBackend::Create(clock_, log_);
    auto mixer = std::make_unique<VolumeMixer>(std::move(device), Unit(settings_.musicVolume),
                                               Unit(settings_.effectsVolume));
    mixer_ = mixer.get();
    return mixer;
}

void SdlPlatform::ApplySettings(Engine& engine) {
    PlayerSettings& wanted = engine.application().settings;
    if (const bool full = window_.fullscreen(); full != applied_.fullscreen)
        wanted.fullscreen = applied_.fullscreen = full;
    wanted.musicVolume = std::clamp(wanted.musicVolume, 0, PlayerSettings::kMaxVolume);
    wanted.effectsVolume = std::clamp(wanted.effectsVolume, 0, PlayerSettings::kMaxVolume);
    if (wanted == applied_) return;
    if (wanted.fullscreen != applied_.fullscreen) window_.SetFullscreen(wanted.fullscreen);
    if (mixer_ != nullptr &&
        (wanted.musicVolume != applied_.musicVolume || wanted.effectsVolume != applied_.effectsVolume)) {
        mixer_->SetVolumes(Unit(wanted.musicVolume), Unit(wanted.effectsVolume));
    }
    applied_ = wanted;
}

bool SdlPlatform::Open(const WindowPlacement& placement) {
    if (!window_.Open(placement)) return false;
    // While the renderer compiles its shaders, a worker looks up the interface's faces through
    // fontconfig, then opens the sound device: neither needs the window, and each is some
    // milliseconds of the first frame's time.
    std::promise<FontLocator::Faces> faces;
    std::future<FontLocator::Faces> found = faces.get_future();
    audioAhead_ = std::async(std::launch::async, [this, faces = std::move(faces)]() mutable {
        faces.set_value(FontLocator::FindInterfaceFaces(log_));
        return OpenAlBackend::Create(clock_, log_);
    });
    renderer_ = std::make_unique<GlRenderer>(log_, std::move(found));
    drawable_ = window_.drawableSize();
    return true;
}

// Called with false on Detach, it replaces the callbacks with empty ones. The web opener also
// stays empty on install when opening addresses is switched off.
void SdlPlatform::InstallServices(Engine& engine, bool install) {
    PlatformServices& sdk = engine.sdk();
    if (install && openWebAddresses_) {
        sdk.web().SetOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    } else {
        sdk.web().SetOpener({});
    }
    if (DesktopAndroidBridge* bridge = sdk.desktopAndroid()) {
        if (install) {
            bridge->SetClipboardWriter(
                [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
        } else {
            bridge->SetClipboardWriter({});
        }
    }
}

void SdlPlatform::PumpEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        const EventMapper::Action action = events_.Handle(event, engine, glm::vec2(drawable_));
        if (action == EventMapper::Action::ToggleFullscreen) {
            engine.application().settings.fullscreen = !engine.application().settings.fullscreen;
        }
        if (action == EventMapper::Action::ToggleFrameRate) {
            engine.application().showFrameRate = !engine.application().showFrameRate;
        }
    }
}

void SdlPlatform::WatchEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) engine.PostQuit();
        if (event.type != SDL_KEYDOWN || event.key.repeat != 0) continue;
        if (event.key.keysym.sym == SDLK_ESCAPE) engine.PostQuit();
        if (event.key.keysym.sym == SDLK_F11) window_.ToggleFullscreen();
    }
}

bool SdlPlatform::Attach(Engine& engine) {
    if (!window_.open() || !renderer_) {
        log_.Error("window: the game was run without an open window; nothing to do");
        return false;
    }
    InstallServices(engine, true);
    engine.application().showHints = showHints_;
    settings_.fullscreen = window_.fullscreen();
    engine.application().settings = applied_ = settings_;
    // The frame goes onto the window's back buffer as soon as it is drawn, and the driver is handed
    // its commands, so that a renderer drawing on other threads works while the pacer waits; the
    // swap after the engine's frame then shows it on the pacer's grid.
    engine.SetRenderer([this, &engine] {
        probe_->DrawBegins();
        renderer_->Draw(engine.render(), DescribeUi(engine.ui()),
                        DescribeOverlays(engine.sdk(), engine.storeNotice(), drawable_), drawable_);
        renderer_->Present();
        probe_->DrawEnds();
        probe_->DrawCalls(renderer_->lastFrame());
    });
    runStart_ = clock_.Now();
    return true;
}

void SdlPlatform::Detach(Engine& engine) {
    engine.SetRenderer({});
    InstallServices(engine, false);
    showHints_ = engine.application().showHints;
    ApplySettings(engine);
    settings_ = applied_;
    if (screenshotAfter_) {
        log_.Error("screenshot: the run ended before {} seconds; {} was not written", *screenshotAfter_,
                   screenshotFile_);
        screenshotAfter_.reset();
        ++failedScreenshots_;
    }
}

void SdlPlatform::Frame(Engine& engine, const std::function<void()>& beforeFrame) {
    const int sync = std::max(engine.application().vSyncCount, 0);
    if (sync != appliedSync_) {
        appliedSync_ = sync;
        window_.SetSwapInterval(sync);
    }
    drawable_ = window_.drawableSize();
    renderer_->SetKeepsFrames(keepFrames_ || screenshotAfter_.has_value());
    if (watchOnly_) {
        WatchEvents(engine);
    } else {
        engine.ui().SetScreenSize(glm::vec2(drawable_));
        PumpEvents(engine);
        ApplySettings(engine);
        events_.BeforeFrame(engine, glm::vec2(drawable_));
    }
    if (beforeFrame) beforeFrame();
    // The automation may end the run before its frame (a replay that is over, a script's quit).
    if (engine.application().quitRequested()) return;
    probe_->FrameBegins();
    const long long loads = engine.scenes().loadCount();
    engine.Frame();
    TrimAfterLoads(engine.scenes().loadCount() != loads);
    probe_->SwapBegins();
    window_.Swap();
    probe_->FrameShown();
    // Pads already plugged in arrive as "added" events with the next frame's; later ones too.
    if (!padsStarted_) {
        padsStarted_ = true;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            log_.Info("gamepads: none can be used ({}); the keyboard and the mouse still play",
                      SDL_GetError());
        }
    }
    if (screenshotAfter_ && clock_.Now() - runStart_ >= *screenshotAfter_) {
        screenshotAfter_.reset();
        SaveScreenshot(screenshotFile_);
    }
}

// A scene change frees the last scene's meshes, sounds and buffers, and the work a load starts
// on other threads (meshes, music) leaves freed memory in those threads' allocator arenas:
// giving the free pages back to the system, just after the change and again once that work is
// done, keeps a session's memory flat however often the player goes round.
void SdlPlatform::TrimAfterLoads(bool loaded) {
    constexpr double kWorkersDone = 2.0;  // seconds: the workers a load starts take well under one
    if (loaded || !trimmedSinceStart_) {
        trimAt_ = clock_.Now() + kWorkersDone;
        trimmedSinceStart_ = true;
        if (loaded) ReturnFreeMemory();
        return;
    }
    if (trimAt_ > 0.0 && clock_.Now() >= trimAt_) {
        trimAt_ = 0.0;
        ReturnFreeMemory();
    }
}

void SdlPlatform::Run(Engine& engine, std::optional<double> seconds,
                      const std::function<void()>& beforeFrame) {
    if (!Attach(engine)) return;
    const double end = seconds ? runStart_ + *seconds : 0.0;
    while (!engine.application().quitRequested() && (!seconds || clock_.Now() < end) &&
           !probe_->satisfied()) {
        const double frameStart = clock_.Now();
        Frame(engine, beforeFrame);
        // With vertical sync the swap paces the frames; otherwise the frame-rate cap does.
        if (const int rate = engine.application().targetFrameRate; rate > 0 && appliedSync_ == 0) {
            clock_.SleepFor(frameStart + 1.0 / rate - clock_.Now());
        }
    }
    Detach(engine);
}

// Runs without a time limit or frame-rate sleep; a quit request can end it before `frames` are
// done.
void SdlPlatform::RunFrames(Engine& engine, int frames) {
    if (!Attach(engine)) return;
    for (int i = 0; i < frames && !engine.application().quitRequested(); ++i) Frame(engine, {});
    Detach(engine);
}

// Both kinds of failure, no picture to take and a file that cannot be written, add one to the
// failure count. SavePng logs its own errors, so only the missing picture is logged here.
bool SdlPlatform::SaveScreenshot(const std::string& file) {
    const std::optional<Picture> picture = Capture();
    const bool saved = picture ? picture->SavePng(file, log_) : false;
    if (!picture) {
        log_.Error("screenshot: {}; {} was not written",
                   renderer_ && !renderer_->keepsFrames() ? "frames are not kept in this run"
                                                          : "no frame has been drawn yet",
                   file);
    }
    if (!saved) ++failedScreenshots_;
    return saved;
}

// The time counts from the start of the run, not from this call. A second call replaces a request
// still pending.
void SdlPlatform::ScheduleScreenshot(double afterSeconds, std::string file) {
    screenshotAfter_ = afterSeconds;
    screenshotFile_ = std::move(file);
}

// Before Open there is no renderer, and the result is empty rather than an error.
std::optional<Picture> SdlPlatform::Capture() const {
    return renderer_ ? renderer_->Capture() : std::nullopt;
}

GlCalls::Counts SdlPlatform::lastFrameCalls() const {
    return renderer_ ? renderer_->lastFrame() : GlCalls::Counts{};
}

}  // namespace glumo
