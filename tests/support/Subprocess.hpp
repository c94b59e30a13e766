#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace glumo::testing {

struct ProcessResult {
    int exitCode = -1;  // 128 + the signal when a signal ended it
    std::string out;    // stdout
    std::string err;    // stderr
};

// Runs a program with arguments (no shell involved) and waits for it.
// extraEnv entries look like "NAME=value" and are added to this process's environment.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv = {});

// A program started in the background, as RunProcess starts one. Killed with SIGKILL and reaped
// when destroyed while it still runs.
class Process {
public:
    Process(const std::string& program, const std::vector<std::string>& args,
            const std::vector<std::string>& extraEnv = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    [[nodiscard]] pid_t pid() const { return pid_; }
    // Sends the signal (SIGKILL: dies at once, at whatever it was doing).
    void Kill(int signal);
    // Waits for the end; the exit code and everything it wrote.
    ProcessResult Wait();

private:
    pid_t pid_ = 0;
    int outFd_ = -1;
    int errFd_ = -1;
    std::string outName_;
    std::string errName_;
    bool reaped_ = false;
};

}  // namespace glumo::testing
