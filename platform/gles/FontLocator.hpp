#pragma once

#include <future>
#include <optional>
#include <string>
#include <vector>

namespace glumo {

class Log;

// Finds font files through fontconfig, the way the desktop itself picks fonts.
class FontLocator {
public:
    static constexpr const char* kFamily = "DejaVu Sans";

    // The file fontconfig gives for each pattern such as "DejaVu Sans:bold", in turn, from one
    // load of its configuration (a load is about 3 ms of the first frame); none, with a log line
    // saying what to install, for the first pattern it finds nothing for, and for the rest. A
    // different family is accepted and logged.
    [[nodiscard]] static std::vector<std::optional<std::string>> Find(
        const std::vector<std::string>& patterns, Log& log);

    // The interface's faces: the regular one first, then the bold. Needs no GL, so the desktop
    // looks them up on a worker while its renderer compiles its shaders.
    using Faces = std::vector<std::optional<std::string>>;
    [[nodiscard]] static Faces FindInterfaceFaces(Log& log) {
        return Find({kFamily, std::string(kFamily) + ":bold"}, log);
    }
};

}  // namespace glumo
