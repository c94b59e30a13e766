// The layers, read from the source itself: app -> game -> engine, platform beside engine. Every
// quoted or angled #include of engine/, game/, app/ and platform/ is an edge between folders (the
// first two levels of a path: engine/core, game/run ...); the rules below fail on the edge that
// breaks them, named with the file that makes it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/architecture/SourceIncludes.hpp"

namespace glumo {
namespace {

// The folder a path belongs to: its first two parts ("engine/core"), or the first alone for a
// file at the top of a layer ("app/Program.cpp" -> "app"). The scene builders take three
// ("game/scenes/run"): each scene is a folder of its own beside the kit they share.
std::string FolderOf(const std::string& path) {
    std::size_t end = 0;
    const int parts = path.rfind("game/scenes/", 0) == 0 ? 3 : 2;
    for (int i = 0; i < parts; ++i) {
        const auto slash = path.find('/', end);
        if (slash == std::string::npos) return end == 0 ? path : path.substr(0, end - 1);
        end = slash + 1;
    }
    return path.substr(0, end - 1);
}

std::vector<Include> AllIncludes() {
    return IncludesUnder({"engine", "game", "app", "platform"});
}

bool StartsWithAny(const std::string& text, std::initializer_list<const char*> prefixes) {
    for (const char* prefix : prefixes) {
        if (text.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

TEST(IncludeRules, NoLayerReachesUpOrIntoThePlatform) {
    const auto includes = AllIncludes();
    ASSERT_GT(includes.size(), 500u) << "the source tree was not found at " << GLUMO_SOURCE_DIR;
    for (const Include& i : includes) {
        if (StartsWithAny(i.from, {"engine/"})) {
            EXPECT_FALSE(StartsWithAny(i.target, {"game/", "app/", "platform/"}))
                << i.from << " includes " << i.target;
            EXPECT_FALSE(i.angled && StartsWithAny(i.target, {"SDL", "GL/", "GLES", "EGL", "AL/", "KHR/"}))
                << i.from << " includes <" << i.target << ">: the engine stays free of SDL, GL and OpenAL";
        }
        // The browser is one platform among others: its headers belong to platform/web alone.
        if (!StartsWithAny(i.from, {"platform/web/"})) {
            EXPECT_FALSE(i.angled && StartsWithAny(i.target, {"emscripten"}))
                << i.from << " includes <" << i.target << ">: only platform/web knows the browser";
        }
        if (StartsWithAny(i.from, {"game/"})) {
            EXPECT_FALSE(StartsWithAny(i.target, {"app/", "platform/"}))
                << i.from << " includes " << i.target;
            EXPECT_NE(i.target, "engine/Engine.hpp")
                << i.from << " includes the engine that runs the frame; the game reaches its services";
        }
        if (StartsWithAny(i.from, {"platform/"})) {
            EXPECT_FALSE(StartsWithAny(i.target, {"game/", "app/"})) << i.from << " includes " << i.target;
        }
    }
}

// The game's floors, bottom up. A game folder includes only folders of a lower floor, or of its
// own floor where that floor allows it (the cycle test below still applies); the features, side
// by side on the second floor, never include each other.
struct Floor {
    int level;
    bool inside;  // whether folders of this floor may include each other
};
const std::map<std::string, Floor>& GameFloors() {
    static const std::map<std::string, Floor> floors{
        {"game/common", {1, true}},       {"game/content", {1, true}},    {"game/services", {1, true}},
        {"game/run", {2, false}},         {"game/shop", {2, false}},      {"game/menus", {2, false}},
        {"game/presentation", {3, true}}, {"game/scenes", {4, true}},     {"game/scenes/kit", {4, true}},
        {"game/scenes/menu", {4, true}},  {"game/scenes/run", {4, true}}, {"game/scenes/shop", {4, true}},
    };
    return floors;
}

TEST(IncludeRules, TheGameStandsInFloorsWithItsFeaturesSideBySide) {
    const auto& floors = GameFloors();
    for (const Include& i : AllIncludes()) {
        if (i.angled || !StartsWithAny(i.from, {"game/"}) || !StartsWithAny(i.target, {"game/"})) continue;
        const std::string from = FolderOf(i.from);
        const std::string to = FolderOf(i.target);
        if (from == to) continue;
        const auto a = floors.find(from);
        const auto b = floors.find(to);
        ASSERT_NE(a, floors.end()) << from << " (" << i.from << ") has no floor: give it one above";
        ASSERT_NE(b, floors.end()) << to << " (" << i.target << ") has no floor: give it one above";
        const bool down = b->second.level < a->second.level;
        const bool across = b->second.level == a->second.level && a->second.inside;
        EXPECT_TRUE(down || across) << i.from << " includes " << i.target << ": " << from << " (floor "
                                    << a->second.level << ") may not include " << to << " (floor "
                                    << b->second.level << ")";
    }
}

// The shared floor knows no other part of the game.
TEST(IncludeRules, TheSharedFloorIncludesOnlyTheEngine) {
    for (const Include& i : AllIncludes()) {
        if (StartsWithAny(i.from, {"game/common/"})) {
            EXPECT_FALSE(StartsWithAny(i.target, {"game/"}) && !StartsWithAny(i.target, {"game/common/"}))
                << i.from << " includes " << i.target;
        }
    }
}

TEST(IncludeRules, NoTwoFoldersIncludeEachOtherRoundAbout) {
    std::map<std::string, std::set<std::string>> edges;
    std::map<std::pair<std::string, std::string>, std::string> example;
    for (const Include& i : AllIncludes()) {
        if (i.angled) continue;
        const std::string from = FolderOf(i.from);
        const std::string to = FolderOf(i.target);
        if (from == to) continue;
        edges[from].insert(to);
        example.try_emplace({from, to}, i.from + " includes " + i.target);
    }
    const auto reaches = [&](const std::string& start, const std::string& goal) {
        std::set<std::string> seen;
        std::vector<std::string> todo{start};
        while (!todo.empty()) {
            const std::string at = todo.back();
            todo.pop_back();
            if (at == goal) return true;
            for (const std::string& next : edges[at]) {
                if (seen.insert(next).second) todo.push_back(next);
            }
        }
        return false;
    };
    for (const auto& [from, targets] : edges) {
        for (const std::string& to : targets) {
            EXPECT_FALSE(reaches(to, from))
                << from << " -> " << to << " closes a cycle (" << example[{from, to}] << ")";
        }
    }
}

}  // namespace
}  // namespace glumo
