#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Routine.hpp"

namespace glumo::game {

// Paces the frames itself on a fixed grid of 1/TargetFrameRate seconds of real time: vertical
// sync off, the engine's cap out of the way, then at the end of every frame a sleep and a spin up
// to the next grid point. A frame late by less than a frame time keeps the grid, so a slow frame
// costs the next one its wait; a grid more than a frame behind (a stall, a stop of the process)
// takes up again from now, so missed frames are never made up in a burst. When the application
// quits it also resets where the menu thinks the player comes from (MarketAc::x).
class FrameRateManager : public Component {
public:
    // The last stretch before a grid point is spun, not slept: a sleep may overshoot.
    static constexpr double kSpinMargin = 0.01;

    int MaxRate = 9999;  // the engine frame-rate cap set when created
    // The pace unless the scene sets another.
    static constexpr float kDefaultTargetFrameRate = 60.0f;

    float TargetFrameRate = kDefaultTargetFrameRate;  // frames per second aimed at; may be set in the scene
    // The next grid point, real seconds since start-up. Double: in a float a 1/60 s step is lost
    // to rounding after about 4.5 hours of play.
    double currentFrameTime = 0.0;

    // Vertical sync off, the cap raised to MaxRate, the grid started at the real time now, and
    // WaitForNextFrame armed.
    void Awake() override;
    // The next start of the application begins at the menu with its music to be started.
    void OnApplicationQuit() override;

    // The pacing, endless: at the end of every frame, moves the grid one frame time on (or to now,
    // when it has fallen more than a frame behind), then sleeps whole milliseconds up to
    // kSpinMargin before it and spins the rest.
    Routine WaitForNextFrame();

private:
    // One pacing step at the end of a frame.
    void PaceFrame();

    bool badRateReported_ = false;
};

}  // namespace glumo::game
