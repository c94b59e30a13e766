#pragma once

namespace glumo {

// The player's own settings that the application around the game keeps (on the desktop, in its
// preferences beside the save, never among the game's keys). The game's settings panel changes
// them; the platform applies a change by the next frame and keeps it for the next start.
struct PlayerSettings {
    static constexpr int kMaxVolume = 100;
    int musicVolume = kMaxVolume;    // 0..100
    int effectsVolume = kMaxVolume;  // 0..100
    bool fullscreen = false;
    // For players whom motion bothers: no camera or screen shake, no pulsing buttons.
    bool reducedMotion = false;

    bool operator==(const PlayerSettings&) const = default;
};

// What the game may ask of the application around it. The platform honours the pacing settings.
class Application {
public:
    // False in every build we ship, so the game's editor-only branches stay dormant; a test sets
    // it to walk them.
    bool isEditor = false;

    [[nodiscard]] bool isFocused() const { return focused_; }
    // Asks the platform to end the program after the current frame.
    void Quit() { quitRequested_ = true; }
    [[nodiscard]] bool quitRequested() const { return quitRequested_; }
    // Whether the program can end itself: not in a browser, where the player closes the tab.
    // The game offers no way out where it would only stop the game and leave the page frozen.
    bool canQuit = true;

    // Frames per second the platform aims for; -1 leaves it to vertical sync or runs unpaced.
    int targetFrameRate = -1;
    // Sync intervals per frame: 0 is off, 1 waits for every vertical blank.
    int vSyncCount = 1;
    // Whether the game shows its first-run hints: the desktop asks for them until they have been
    // seen once; the game clears it when a hint has done its job.
    bool showHints = false;
    // The player asked to see the frame rate (--show-fps, F3 in the window); off for players.
    bool showFrameRate = false;
    // The volumes, full screen and reduced motion, as the platform last applied them or the game
    // has since asked for.
    PlayerSettings settings;

private:
    friend class Engine;
    bool focused_ = true;
    bool quitRequested_ = false;
};

}  // namespace glumo
