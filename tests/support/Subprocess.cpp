/*
 * Runs a program as a child process and collects its exit code and output. The constructor sends
 * stdout and stderr to two temporary files and spawns the child; Wait reaps it and then reads the
 * files, and the destructor ends a child still running and removes them. Files, unlike pipes, let
 * the child write a lot without blocking while nobody reads.
 */
#include "tests/support/Subprocess.hpp"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

extern char** environ;

namespace glumo::testing {

namespace {
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnv) {
    // The temporary Process lives to the end of this statement, so Wait has read the files before
    // the destructor removes them.
    return Process(program, args, extraEnv).Wait();
}

Process::Process(const std::string& program, const std::vector<std::string>& args,
                 const std::vector<std::string>& extraEnv) {
    // Writable arrays, because mkstemp replaces the XXXXXX in place with the name it chose.
    char outName[] = "/tmp/glumo-test-out-XXXXXX";
    char errName[] = "/tmp/glumo-test-err-XXXXXX";
    outFd_ = mkstemp(outName);
    errFd_ = mkstemp(errName);
    outName_ = outName;
    errName_ = errName;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd_, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd_, STDERR_FILENO);
    // A child that reads its input gets end of file at once instead of waiting on the terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::vector<std::string> argStore{program};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into argStore, so argStore must be complete by now: growing it later could move
    // the strings.
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The extra entries replace inherited ones of the same name (getenv takes the first match).
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=') + 1); };
    std::vector<std::string> envStore;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        bool replaced = false;
        // The compared name includes the '=', so "HOME=" does not match "HOMEDIR=".
        for (const auto& extra : extraEnv) replaced = replaced || nameOf(extra) == nameOf(entry);
        if (!replaced) envStore.push_back(entry);
    }
    envStore.insert(envStore.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    // On failure there is no child: reaped_ set to true makes Wait skip waitpid and leave exitCode
    // at -1, and Kill do nothing.
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) {
        pid_ = 0;
        reaped_ = true;
    }
    posix_spawn_file_actions_destroy(&actions);
}

Process::~Process() {
    if (!reaped_) {
        Kill(SIGKILL);
        Wait();
    }
    if (outFd_ >= 0) close(outFd_);
    if (errFd_ >= 0) close(errFd_);
    std::remove(outName_.c_str());
    std::remove(errName_.c_str());
}

void Process::Kill(int signal) {
    // Once reaped, the pid may belong to another process, and kill with pid 0 would signal our own
    // process group.
    if (!reaped_ && pid_ > 0) kill(pid_, signal);
}

ProcessResult Process::Wait() {
    ProcessResult result;
    if (!reaped_) {
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        // A child ended by SIGKILL, signal 9, gives 137.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    result.out = Slurp(outName_);
    result.err = Slurp(errName_);
    return result;
}

}  // namespace glumo::testing
