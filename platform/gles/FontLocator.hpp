#pragma once

#include <optional>
#include <string>

namespace glumo {

class Log;

// Finds font files through fontconfig, the way the desktop itself picks fonts.
class FontLocator {
public:
    static constexpr const char* kFamily = "DejaVu Sans";

    // The file fontconfig gives for a pattern such as "DejaVu Sans:bold"; none, with a log line
    // saying what to install, when it gives nothing. A different family is accepted and logged.
    [[nodiscard]] static std::optional<std::string> Find(const std::string& pattern, Log& log);
};

}  // namespace glumo
