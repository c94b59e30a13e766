#include "app/Paths.hpp"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace glumo::app {

namespace {

constexpr const char* kGame = "glumo";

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

// Makes each missing folder along the path, owner only, as SDL makes its preference path, so the
// folder is the same whichever made it; false when one cannot be made.
bool MakeFolders(const std::string& path) {
    for (std::size_t end = 1; end <= path.size(); ++end) {
        if (end < path.size() && path[end] != '/') continue;
        if (::mkdir(path.substr(0, end).c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// The folder under a named base ($XDG_DATA_HOME, else HOME's .local/share), made; empty when
// neither names one or it cannot be made.
std::filesystem::path NamedFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr ? xdg[0] != '/' : !HomeIsSet()) return {};
    const std::string base = xdg != nullptr ? xdg : std::getenv("HOME");
    const std::string joint = xdg != nullptr ? "/" : "/.local/share/";
    const std::string path = base + (base.back() == '/' ? joint.substr(1) : joint) + kGame;
    if (!MakeFolders(path)) return {};
    return path;
}

}  // namespace

DataFolder FindDataFolder() {
    if (std::filesystem::path named = NamedFolder(); named.is_absolute()) return {.folder = named};
    std::error_code error;
    const bool homeless = !HomeIsSet();
    const std::filesystem::path base =
        homeless ? std::filesystem::current_path(error) : std::filesystem::path(std::getenv("HOME"));
    return {.folder = std::filesystem::absolute(base / ".local/share" / kGame, error),
            .underWorkingFolder = homeless};
}

std::filesystem::path DefaultLogFile() {
    return XdgDir("XDG_STATE_HOME", ".local/state") / "glumo" / "glumo.log";
}

}  // namespace glumo::app
