// The layers, read from the source itself: app -> game -> engine, platform beside engine. Every
// quoted or angled #include of engine/, game/, app/ and platform/ is an edge between folders (the
// first two levels of a path: engine/core, game/run ...); the rules below fail on the edge that
// breaks them, named with the file that makes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace glumo {
namespace {

namespace fs = std::filesystem;

struct Include {
    std::string from;    // the file, relative to the source root
    std::string target;  // what it includes, as written
    bool angled = false;
};

// The folder a path belongs to: its first two parts ("engine/core"), or the first alone for a
// file at the top of a layer ("game/common/SetActive.hpp" -> "game").
std::string FolderOf(const std::string& path) {
    const auto first = path.find('/');
    if (first == std::string::npos) return path;
    const auto second = path.find('/', first + 1);
    return second == std::string::npos ? path.substr(0, first) : path.substr(0, second);
}

std::vector<Include> AllIncludes() {
    const fs::path root = GLUMO_SOURCE_DIR;
    const std::regex line(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<Include> all;
    for (const char* layer : {"engine", "game", "app", "platform"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
            std::ifstream in(entry.path());
            const std::string from = fs::relative(entry.path(), root).generic_string();
            for (std::string text; std::getline(in, text);) {
                std::smatch m;
                if (std::regex_search(text, m, line)) all.push_back({from, m[2], m[1] == "<"});
            }
        }
    }
    return all;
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
        if (StartsWithAny(i.from, {"game/"})) {
            EXPECT_FALSE(StartsWithAny(i.target, {"app/", "platform/"}))
                << i.from << " includes " << i.target;
        }
        if (StartsWithAny(i.from, {"platform/"})) {
            EXPECT_FALSE(StartsWithAny(i.target, {"game/", "app/"})) << i.from << " includes " << i.target;
        }
    }
}

// The game's features stand side by side on the facts they share: none includes another, and the
// shared floor includes none of them.
TEST(IncludeRules, TheGamesFeaturesNeverIncludeEachOther) {
    const std::set<std::string> features{"game/run", "game/shop", "game/menus"};
    for (const Include& i : AllIncludes()) {
        if (i.angled) continue;
        const std::string from = FolderOf(i.from);
        const std::string to = FolderOf(i.target);
        if (from == to || !StartsWithAny(to, {"game/"})) continue;
        if (features.contains(from)) {
            EXPECT_FALSE(features.contains(to))
                << i.from << " includes " << i.target << ": a feature includes another";
        }
        if (from == "game/common") {
            EXPECT_FALSE(true) << i.from << " includes " << i.target
                               << ": the shared floor includes only the engine";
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
