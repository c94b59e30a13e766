// libFuzzer target for the automation script parser: any bytes must parse or be refused with a
// FILE:LINE message, never crash, hang or touch memory they should not, and what parses must
// hold only checked values.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "app/Script.hpp"

namespace {

using namespace glumo::app;

void Check(bool holds) {
    if (!holds) std::abort();
}

void CheckValues(const Script& script) {
    for (const ScriptCommand& command : script.commands) {
        Check(command.line > 0);
        if (const auto* wait = std::get_if<command::Wait>(&command.action)) {
            Check(std::isfinite(wait->seconds) && wait->seconds >= 0.0 && wait->seconds <= kMaxWaitSeconds);
        } else if (const auto* touch = std::get_if<command::Touch>(&command.action)) {
            Check(std::isfinite(touch->at.x) && std::isfinite(touch->at.y));
        } else if (const auto* set = std::get_if<command::SetFloat>(&command.action)) {
            Check(std::isfinite(set->value));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto script = ParseScript(text, "fuzz.txt", error);
    if (script) {
        Check(error.empty());
        CheckValues(*script);
    } else {
        Check(error.starts_with("fuzz.txt:"));
    }
    return 0;
}
