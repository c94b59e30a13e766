#pragma once

namespace glumo {

class Application;
class AudioSystem;
class Clock;
class Input;
class Log;
class Physics;
class PlatformServices;
class Random;
class RenderWorld;
class RoutineScheduler;
class SceneManager;
class SettingsStore;
class Time;
class TweenManager;
class UiSystem;

// The engine's services as the objects of its scene reach them: references the engine fills in
// once, named here by declaration only, so engine/core needs none of the folders built on it. A
// file that uses a service includes that service's own header; only the engine (engine/Engine.hpp)
// includes them all.
struct Services {
    Time& time;
    Random& random;
    SettingsStore& store;
    Log& log;
    Application& application;
    SceneManager& scenes;
    RoutineScheduler& routines;
    TweenManager& tweens;
    Physics& physics;
    RenderWorld& render;
    UiSystem& ui;
    AudioSystem& audio;
    PlatformServices& sdk;
    Input& input;
    Clock& clock;  // the platform's, live (pacing only)
};

}  // namespace glumo
