#include "game/presentation/FrameRateManager.hpp"

#include <cmath>

#include "engine/core/Application.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/log/Log.hpp"
#include "game/menus/MarketAc.hpp"

namespace glumo::game {

void FrameRateManager::Awake() {
    application().vSyncCount = 0;
    application().targetFrameRate = MaxRate;
    // The grid is real time read live: pacing is the one thing that must see the clock move within
    // a frame, and it changes nothing a replay checks.
    currentFrameTime = clock().Now();
    StartRoutine(WaitForNextFrame());
}

void FrameRateManager::OnApplicationQuit() {
    MarketAc::x = 0;
}

Routine FrameRateManager::WaitForNextFrame() {
    for (;;) {
        co_await WaitForEndOfFrame();
        PaceFrame();
    }
}

void FrameRateManager::PaceFrame() {
    if (!std::isfinite(TargetFrameRate) || TargetFrameRate <= 0.0f) {
        // A rate of 0 would put the next frame at infinity and sleep for ever.
        if (!badRateReported_)
            log().Error("FrameRateManager on \"{}\": TargetFrameRate {} is not a rate; frames run unpaced",
                        gameObject().name(), TargetFrameRate);
        badRateReported_ = true;
        return;
    }
    const double frameTime = 1.0 / static_cast<double>(TargetFrameRate);
    currentFrameTime += frameTime;
    Clock& pacer = clock();
    const double t = pacer.Now();
    // Repaying a stall would play its missed frames at full speed; the grid starts again here.
    if (t - currentFrameTime > frameTime) currentFrameTime = t;
    const double sleep = currentFrameTime - t - kSpinMargin;
    if (sleep > 0.0) {
        const double milliseconds = std::trunc(sleep * 1000.0);
        pacer.SleepFor(milliseconds / 1000.0);
    }
    if (t < currentFrameTime) pacer.SpinUntil(currentFrameTime);
}

}  // namespace glumo::game
