/*
 * Reads single pixels from a captured frame and writes the whole of it as a PNG through stb, which
 * is compiled into this file with static linkage.
 */
#include "platform/gles/Picture.hpp"

#include "engine/log/Log.hpp"

// stb's writer is C written for every compiler; our warnings are not its business.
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

namespace glumo {

glm::u8vec4 Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return glm::u8vec4(0);
    // Four bytes a pixel, row by row: in a picture 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4 =
    // 36.
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    // Guards against a byte list shorter than the width and height promise.
    if (i + 3 >= rgba.size()) return glm::u8vec4(0);
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool Picture::SavePng(const std::string& file, Log& log) const {
    // A negative side becomes a huge number here, but the sign tests below turn it away.
    const std::size_t expected = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (width <= 0 || height <= 0 || rgba.size() != expected) {
        log.Error("screenshot: there is no picture to write to {}", file);
        return false;
    }
    // The last argument is the bytes from one row to the next; rows have no padding. stb returns 0
    // on failure.
    if (stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
        log.Error("screenshot: cannot write {} (is the folder there and writable?)", file);
        return false;
    }
    log.Info("screenshot: wrote {} ({}x{})", file, width, height);
    return true;
}

}  // namespace glumo
