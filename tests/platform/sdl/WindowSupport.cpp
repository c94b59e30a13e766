#include "tests/platform/sdl/WindowSupport.hpp"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
#pragma GCC diagnostic ignored "-Wsign-conversion"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

// Window tests draw through Mesa, whose libraries are unloaded before the leak check and so leak
// from "unknown modules" that no suppression can name; our own leaks are caught by the headless
// tests, which run the same engine code.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

namespace glumo::testing {

Rgb Png::Rows(int from, int to) const {
    Rgb sum;
    for (int y = from; y < to; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = At(x, y);
            sum.r += p[0];
            sum.g += p[1];
            sum.b += p[2];
        }
    }
    const double n = static_cast<double>((to - from) * width);
    return {sum.r / n, sum.g / n, sum.b / n};
}

std::optional<Png> LoadPng(const std::filesystem::path& file) {
    Png png;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &png.width, &png.height, &channels, 3);
    if (data == nullptr) return std::nullopt;
    png.rgb.assign(data,
                   data + static_cast<std::size_t>(png.width) * static_cast<std::size_t>(png.height) * 3);
    stbi_image_free(data);
    return png;
}

}  // namespace glumo::testing
