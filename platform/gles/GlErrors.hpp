#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace glumo {

class GlCalls;
class Log;

// Reads OpenGL's error flags after a stage of the frame and logs what was raised, naming the
// stage. Each error is logged once per stage, so a fault that repeats every frame cannot flood
// the log; drawing goes on regardless. Within the frame only debug builds read them: a browser
// makes each read wait for the GPU process.
class GlErrors {
public:
    // Whether the frame's stages are checked (GLUMO_GL_ERROR_CHECKS, on in debug builds).
#ifdef GLUMO_GL_ERROR_CHECKS
    static constexpr bool kCheckFrames = true;
#else
    static constexpr bool kCheckFrames = false;
#endif

    GlErrors(Log& log, GlCalls& calls) : log_(log), calls_(calls) {}

    // Logs and clears every pending error; returns how many there were.
    int Check(std::string_view stage);
    // The same for a stage of the frame, where only builds that kCheckFrames read the flags.
    int CheckFrame(std::string_view stage) {
        return kCheckFrames ? Check(stage) : 0;
    }
    // A readable name for an error code ("GL_INVALID_OPERATION").
    [[nodiscard]] static const char* Name(unsigned int code);

private:
    Log& log_;
    GlCalls& calls_;
    std::set<std::pair<std::string, unsigned int>> reported_;
};

}  // namespace glumo
