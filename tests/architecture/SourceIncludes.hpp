// Every #include in the source tree, read from the files themselves, for the architecture tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <regex>
#include <string>
#include <vector>

namespace glumo {

struct Include {
    std::string from;    // the file, relative to the source root
    std::string target;  // what it includes, as written
    bool angled = false;
};

// The includes of every .cpp and .hpp below the given top-level folders ("engine", "platform").
inline std::vector<Include> IncludesUnder(std::initializer_list<const char*> folders) {
    namespace fs = std::filesystem;
    const fs::path root = GLUMO_SOURCE_DIR;
    const std::regex line(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<Include> all;
    for (const char* folder : folders) {
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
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

}  // namespace glumo
