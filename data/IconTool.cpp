// Writes the game's icon as PNG files for the icon theme, at build time: glumo_icon DIR SIZE...
// makes DIR/SIZE.png for each size.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/log/Log.hpp"
#include "platform/gles/Picture.hpp"
#include "platform/sdl/IconPainter.hpp"

// Sizes are handled in the order given and the first failure ends the run, leaving the files
// already written in place. Exit code 2 means bad arguments, 1 an icon that could not be saved.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: glumo_icon DIR SIZE...\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    glumo::Log log(glumo::Log::Options{.toStderr = true, .filePath = {}, .capture = false});
    log.SetLevel(glumo::LogLevel::Error);
    for (int i = 2; i < argc; ++i) {
        const std::string_view text = argv[i];
        int size = 0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), size);
        // The parse must use up the whole argument, so 64x is refused although it starts with a
        // number; an empty argument, +64 and 5000 are refused too.
        if (fault != std::errc() || end != text.data() + text.size() || size < 1 || size > 4096) {
            std::fprintf(stderr, "glumo_icon: %s is not a size from 1 to 4096\n", argv[i]);
            return 2;
        }
        const glumo::Picture icon{.width = size, .height = size, .rgba = glumo::IconPainter::Paint(size)};
        if (!icon.SavePng((dir / (std::to_string(size) + ".png")).string(), log)) return 1;
    }
    return 0;
}
