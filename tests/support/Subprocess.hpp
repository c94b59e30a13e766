#pragma once

#include <string>
#include <vector>

namespace glumo::testing {

struct ProcessResult {
    int exitCode = -1;
    std::string out;  // stdout
    std::string err;  // stderr
};

// Runs a program with arguments (no shell involved) and waits for it.
// extraEnv entries look like "NAME=value" and are added to this process's environment.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv = {});

}  // namespace glumo::testing
