#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace glumo {

class Log;

// Opens web addresses outside the game through the platform's opener (SDL_OpenURL on desktop,
// never a shell). Only http and https addresses with a host and without control characters,
// spaces or broken UTF-8 are handed on; anything else is refused with an error line in the log.
class UrlOpener {
public:
    // Opens an address that passed the checks; false when the platform could not.
    using Opener = std::function<bool(const std::string&)>;

    explicit UrlOpener(Log& log) : log_(log) {}

    // Opens the address; true when the platform took it. The game checks nothing of the result.
    bool Open(std::string_view url);
    // The platform's opener; without one, addresses are checked and logged but go nowhere.
    void SetOpener(Opener opener) { opener_ = std::move(opener); }

    // Why the address may not be opened, or none when it may.
    [[nodiscard]] static std::optional<std::string> Refusal(std::string_view url);

private:
    Log& log_;
    Opener opener_;
};

}  // namespace glumo
