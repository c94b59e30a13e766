#include "platform/sdl/PreferencePath.hpp"

#include <SDL.h>

#include <cstdlib>
#include <memory>

namespace glumo {

namespace {

constexpr const char* kGame = "glumo";

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

// SDL's answer, or empty when it has none. SDL takes $XDG_DATA_HOME and HOME as they stand, so
// it is asked only when they name a real base: an empty or relative $XDG_DATA_HOME, which the
// desktop's rules say to ignore, or an empty HOME would put the save somewhere else.
std::filesystem::path AskSdl() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const bool baseNamed = xdg != nullptr ? xdg[0] == '/' : IsSet("HOME");
    if (!baseNamed) return {};
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, kGame), &SDL_free);
    if (path == nullptr) return {};
    return std::filesystem::path(path.get()).parent_path();  // without its trailing slash
}

}  // namespace

PreferencePath FindPreferencePath() {
    if (std::filesystem::path asked = AskSdl(); asked.is_absolute()) return {.folder = asked};
    std::error_code error;
    const bool homeless = !IsSet("HOME");
    const std::filesystem::path base =
        homeless ? std::filesystem::current_path(error) : std::filesystem::path(std::getenv("HOME"));
    return {.folder = std::filesystem::absolute(base / ".local/share" / kGame, error),
            .underWorkingFolder = homeless};
}

}  // namespace glumo
