#include "app/Paths.hpp"

#include <cstdlib>

namespace glumo::app {

namespace {

bool HomeIsSet() {
    const char* home = std::getenv("HOME");
    return home != nullptr && home[0] != '\0';
}

// An XDG base directory: the variable when it holds an absolute path, else the fallback under
// the home directory (or the working directory when there is no home), always absolute.
std::filesystem::path XdgDir(const char* variable, const char* fallbackUnderHome) {
    if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') return value;
    std::error_code error;
    const std::filesystem::path base =
        HomeIsSet() ? std::filesystem::path(std::getenv("HOME")) : std::filesystem::current_path(error);
    return std::filesystem::absolute(base / fallbackUnderHome, error);
}

}  // namespace

std::filesystem::path DefaultLogFile() {
    return XdgDir("XDG_STATE_HOME", ".local/state") / "glumo" / "glumo.log";
}

}  // namespace glumo::app
