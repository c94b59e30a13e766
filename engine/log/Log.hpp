#pragma once

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}

namespace glumo {

enum class LogLevel { Info, Error, Debug };

// The game's log (the platform log on a phone): information and error lines, to stderr and, on
// desktop, to a rotating file (1 MB, three files). Safe from any thread.
class Log {
public:
    struct Options {
        bool toStderr = true;
        std::string filePath;  // empty: no file
        bool capture = false;  // keep every line in memory (tests, the state dump)
    };
    struct Line {
        LogLevel level;
        std::string text;
    };

    // Longer lines are cut there, with a mark saying how many bytes went, so one huge message
    // cannot blow past the log file's size cap; the control bytes of what is kept are then escaped.
    static constexpr std::size_t kMaxLineBytes = 4096;
    // The text with each control byte (below 0x20, and 0x7F) written as \xNN. Every line is
    // written so: text from outside could otherwise act on the terminal or split a line.
    [[nodiscard]] static std::string EscapeControlBytes(std::string_view text);

    explicit Log(Options options);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    void Write(LogLevel level, std::string_view text);
    void Info(std::string_view text) { Write(LogLevel::Info, text); }
    void Error(std::string_view text) { Write(LogLevel::Error, text); }
    template <class... Args>
    void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    // Lines that help find a fault but say nothing a player needs; shown from the Debug level on.
    void Debug(std::string_view text);
    template <class... Args>
    void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Debug(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
    }
    // The least important lines written (Info to start with; Error keeps errors only, Debug shows
    // every line). Captured lines are kept whatever the level.
    void SetLevel(LogLevel lowest);

    // Captured lines (only with Options::capture).
    [[nodiscard]] std::vector<Line> lines() const;
    // Forgets the captured lines.
    void Clear();
    // How many captured lines contain the text.
    [[nodiscard]] std::size_t Count(std::string_view text) const;

private:
    std::shared_ptr<spdlog::logger> logger_;
    bool capture_ = false;
    mutable std::mutex mutex_;
    std::vector<Line> captured_;
};

}  // namespace glumo
