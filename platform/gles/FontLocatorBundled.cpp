// The browser edition's fonts: no fontconfig there, so the page's data carries DejaVu Sans
// (regular and bold) in one folder, and a pattern picks its file.
#include <filesystem>
#include <string_view>

#include "engine/log/Log.hpp"
#include "platform/gles/FontLocator.hpp"

namespace glumo {

namespace {

std::optional<std::string> FindOne(const std::string& pattern, Log& log) {
    constexpr std::string_view kFolder = "/fonts/";
    const bool bold = pattern.find(":bold") != std::string::npos;
    std::string file = std::string(kFolder) + (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        log.Error("text: the page's data holds no {}; no font for the interface's text", file);
        return std::nullopt;
    }
    return file;
}

}  // namespace

std::vector<std::optional<std::string>> FontLocator::Find(const std::vector<std::string>& patterns,
                                                          Log& log) {
    std::vector<std::optional<std::string>> found(patterns.size());
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        found[i] = FindOne(patterns[i], log);
        if (!found[i]) break;  // as fontconfig's: the rest are none
    }
    return found;
}

}  // namespace glumo
