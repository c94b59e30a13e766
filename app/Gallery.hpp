#pragma once

#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/core/Clock.hpp"

namespace glumo {
class Engine;
class GlRenderer;
class Log;
class SdlWindow;
class SettingsStore;
}  // namespace glumo

namespace glumo::app {

class Autoplay;

// Photographs the game for the README and for the window tests: the menu, the shop, the run in
// each of its five themes, a jump, a jetpack flight, the pause panel and the game-over screen.
// The game runs on a simulated clock, 60 frames to the second, exactly as headless; only the
// frames photographed are drawn, into a real window. The same seed and size give the same
// pictures, so two builds of the renderer can be compared pixel by pixel.
class Gallery {
public:
    struct Options {
        std::filesystem::path folder;  // where the PNG files go; made if missing
        glm::ivec2 window{540, 960};
        std::uint64_t seed = 1;
        bool showFrameRate = false;  // the frame-rate text, as --show-fps shows it
    };

    Gallery(Options options, Log& log);
    ~Gallery();
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    // Opens the window and takes every picture; the number of pictures that could not be
    // taken (each logged), or -1 when there is no window to draw in.
    int Take();

private:
    // Runs whole frames of the game for that many simulated seconds, the bot playing if it is on.
    void Play(double seconds, const std::function<void()>& eachFrame = {});
    // Draws the next frame and writes it as NAME.png.
    bool Shoot(const std::string& name);
    void ShootRun();
    void ShootScene(const char* scene, const std::string& name);
    // Keeps the run on that theme until its marker has recoloured the fog and the sky has faded.
    bool ReachTheme(int theme);

    Options options_;
    Log& log_;
    SimulatedClock clock_;
    std::unique_ptr<SettingsStore> store_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<GlRenderer> renderer_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Autoplay> bot_;
    int failures_ = 0;
};

}  // namespace glumo::app
