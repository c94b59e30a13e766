// The platform's libraries, read from their includes: the renderer (gles) knows no window and is
// handed the frame, not the engine; audio (openal) knows no window and no GL; headless knows none
// of the desktop's libraries; only the browser's part (web) knows emscripten, and it stands on
// the desktop's pieces, never on headless; and only the loops that run the frame see the whole engine. Each
// rule fails on the include that breaks it, named with the file that makes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/architecture/SourceIncludes.hpp"

namespace glumo {
namespace {

std::vector<Include> PlatformIncludes() {
    return IncludesUnder({"platform"});
}

bool StartsWithAny(const std::string& text, const std::vector<std::string>& prefixes) {
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&text](const std::string& prefix) { return text.rfind(prefix, 0) == 0; });
}

const std::vector<std::string> kSdl{"SDL"};
const std::vector<std::string> kGl{"GL/", "GLES", "EGL/", "KHR/"};
const std::vector<std::string> kOpenAl{"AL/"};
const std::vector<std::string> kEmscripten{"emscripten"};

// What a library's files may not include: our folders (quoted) and the system's headers (angled).
struct Rule {
    std::string library;  // its folder, "platform/gles/"
    std::vector<std::string> folders;
    std::vector<std::vector<std::string>> headers;
    const char* why;
};

const std::vector<Rule> kRules{
    {"platform/gles/",
     {"platform/sdl/", "platform/openal/", "platform/headless/", "platform/web/"},
     {kSdl, kOpenAl, kEmscripten},
     "the renderer knows no window and no sound"},
    {"platform/openal/",
     {"platform/sdl/", "platform/gles/", "platform/headless/", "platform/web/"},
     {kSdl, kGl, kEmscripten},
     "audio knows no window and no GL"},
    {"platform/headless/",
     {"platform/sdl/", "platform/gles/", "platform/openal/", "platform/web/"},
     {kSdl, kGl, kOpenAl, kEmscripten},
     "headless runs on the engine alone"},
    {"platform/sdl/", {"platform/web/", "platform/headless/"}, {kEmscripten}, "the desktop knows no browser"},
    {"platform/web/", {"platform/headless/"}, {}, "the page plays the real game, not the simulated clock"},
};

// The one place the renderer reaches SDL: its text atlas rasterises glyphs with SDL2_ttf.
const std::vector<std::pair<std::string, std::string>> kFontException{
    {"platform/gles/TextAtlas.cpp", "SDL.h"},
    {"platform/gles/TextAtlas.cpp", "SDL_ttf.h"},
};

// The files that run the frame: the desktop loop with its events, the headless loop and the
// browser's.
const std::vector<std::string> kRunTheFrame{
    "platform/sdl/EventMapper.cpp",
    "platform/sdl/SdlPlatform.cpp",
    "platform/headless/HeadlessPlatform.cpp",
    "platform/web/WebPlatform.cpp",
};
constexpr const char* kEngine = "engine/Engine.hpp";

// What of the engine the renderer reads: the render and UI models handed to it, the objects
// those sit on, and the log.
const std::vector<std::string> kRendererReads{"engine/render/", "engine/ui/", "engine/core/", "engine/log/"};

bool Excepted(const Include& i) {
    return i.angled && std::find(kFontException.begin(), kFontException.end(), std::pair{i.from, i.target}) !=
                           kFontException.end();
}

TEST(PlatformRules, EachLibraryIncludesOnlyWhatItLinks) {
    const std::vector<Include> includes = PlatformIncludes();
    ASSERT_GT(includes.size(), 200u) << "the source tree was not found at " << GLUMO_SOURCE_DIR;
    for (const Rule& rule : kRules) {
        for (const Include& i : includes) {
            if (i.from.rfind(rule.library, 0) != 0 || Excepted(i)) continue;
            if (!i.angled) {
                EXPECT_FALSE(StartsWithAny(i.target, rule.folders))
                    << i.from << " includes " << i.target << ": " << rule.why;
                continue;
            }
            for (const std::vector<std::string>& forbidden : rule.headers) {
                EXPECT_FALSE(StartsWithAny(i.target, forbidden))
                    << i.from << " includes <" << i.target << ">: " << rule.why;
            }
        }
    }
}

TEST(PlatformRules, TheFontExceptionIsTheTextAtlasAloneAndStillNeeded) {
    const std::vector<Include> includes = PlatformIncludes();
    for (const auto& [file, header] : kFontException) {
        const bool used =
            std::any_of(includes.begin(), includes.end(), [&file = file, &header = header](const Include& i) {
                return i.angled && i.from == file && i.target == header;
            });
        EXPECT_TRUE(used) << file << " no longer includes <" << header << ">: take it off the exception";
    }
}

TEST(PlatformRules, OnlyTheLoopsThatRunTheFrameSeeTheWholeEngine) {
    const std::vector<Include> includes = PlatformIncludes();
    for (const Include& i : includes) {
        if (i.angled || i.target != kEngine) continue;
        EXPECT_TRUE(std::find(kRunTheFrame.begin(), kRunTheFrame.end(), i.from) != kRunTheFrame.end())
            << i.from << " includes " << kEngine
            << ": only the loops that run the frame see the whole engine";
    }
    for (const std::string& file : kRunTheFrame) {
        const bool used = std::any_of(includes.begin(), includes.end(), [&](const Include& i) {
            return i.from == file && i.target == kEngine;
        });
        EXPECT_TRUE(used) << file << " no longer includes " << kEngine << ": take it off the list";
    }
}

TEST(PlatformRules, TheRendererReadsTheFramesDescriptionNotTheEngine) {
    for (const Include& i : PlatformIncludes()) {
        if (i.angled || i.from.rfind("platform/gles/", 0) != 0 || i.target.rfind("engine/", 0) != 0) continue;
        EXPECT_TRUE(StartsWithAny(i.target, kRendererReads))
            << i.from << " includes " << i.target
            << ": the renderer is handed the render world, the draw list and the overlays";
    }
}

}  // namespace
}  // namespace glumo
