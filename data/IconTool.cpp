// Writes the game's icon as PNG files for the icon theme, at build time: glumo_icon DIR SIZE...
// makes DIR/SIZE.png for each size.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/sdl/IconPainter.hpp"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wdouble-promotion"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: glumo_icon DIR SIZE...\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    for (int i = 2; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        if (size < 1 || size > 4096) {
            std::fprintf(stderr, "glumo_icon: %s is not a size from 1 to 4096\n", argv[i]);
            return 2;
        }
        const auto pixels = glumo::IconPainter::Paint(size);
        const std::string file = (dir / (std::to_string(size) + ".png")).string();
        if (stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4) == 0) {
            std::fprintf(stderr, "glumo_icon: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
