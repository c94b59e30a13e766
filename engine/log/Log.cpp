/*
 * Sends each line to the spdlog sinks chosen at construction and, if asked, keeps a copy in
 * memory. Write and Debug prepare text alike: cut it to the cap, escape its control bytes, hand it
 * to the logger, then capture it. The level set by SetLevel filters only what the logger prints,
 * so captured lines include those it held back. The mutex guards the captured lines alone; the
 * sinks are spdlog's multi-threaded kind and lock for themselves.
 */
#include "engine/log/Log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <filesystem>

namespace glumo {

namespace {
constexpr std::size_t kLogFileBytes = 1024 * 1024;
constexpr std::size_t kLogFiles = 3;

bool HasControlBytes(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char ch) {
        // Where char is signed, bytes of 0x80 and up would be negative and pass for control bytes
        // without this cast.
        const auto byte = static_cast<unsigned char>(ch);
        return byte < 0x20 || byte == 0x7f;
    });
}

// A line past the cap keeps its start, cut at a character boundary, and says how much went.
std::string_view CutLine(std::string_view text, std::string& buffer) {
    if (text.size() <= Log::kMaxLineBytes) return text;
    // Steps back over UTF-8 continuation bytes (10xxxxxx). For 5000 bytes with a three-byte
    // character starting at 4095, keep drops from 4096 to 4095 and the mark says 905. The result
    // views `buffer`, which must outlive it.
    std::size_t keep = Log::kMaxLineBytes;
    while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
    buffer.assign(text.substr(0, keep));
    buffer += fmt::format(" [... {} more bytes cut]", text.size() - keep);
    return buffer;
}
}  // namespace

Log::Log(Options options) : capture_(options.capture) {
    std::vector<spdlog::sink_ptr> sinks;
    if (options.toStderr) sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
    std::string fileError;
    if (!options.filePath.empty()) {
        try {
            std::filesystem::create_directories(std::filesystem::path(options.filePath).parent_path());
            sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(options.filePath,
                                                                                   kLogFileBytes, kLogFiles));
        } catch (const std::exception& e) {
            // Kept for later, as Error needs the logger that is built below. A file that cannot be
            // opened does not stop construction.
            fileError = e.what();
        }
    }
    logger_ = std::make_shared<spdlog::logger>("glumo", sinks.begin(), sinks.end());
    logger_->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    logger_->set_level(spdlog::level::info);
    // Flushes after each line of info level or above, so the file is current if the process dies.
    logger_->flush_on(spdlog::level::info);
    if (!fileError.empty()) {
        Error("the log file {} cannot be written ({}); logging to stderr only", options.filePath, fileError);
    }
}

Log::~Log() = default;

std::string Log::EscapeControlBytes(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7f) {
            // A newline becomes the four characters \x0A. Since escaping follows the cut, a
            // written line can exceed kMaxLineBytes.
            escaped += fmt::format("\\x{:02X}", byte);
        } else {
            escaped += ch;
        }
    }
    return escaped;
}

void Log::Write(LogLevel level, std::string_view full) {
    std::string cut;
    std::string_view text = CutLine(full, cut);
    // Text from outside (a script, a file, a saved name) must not act on the terminal or split a line.
    const std::string escaped = HasControlBytes(text) ? EscapeControlBytes(text) : std::string();
    if (!escaped.empty()) text = escaped;
    // Passed as an argument, not as the format, so braces in the text are printed as they are.
    logger_->log(level == LogLevel::Error ? spdlog::level::err : spdlog::level::info, "{}", text);
    if (capture_) {
        std::lock_guard lock(mutex_);
        captured_.push_back(Line{level, std::string(text)});
    }
}

void Log::Debug(std::string_view full) {
    std::string cut;
    std::string_view text = CutLine(full, cut);
    const std::string escaped = HasControlBytes(text) ? EscapeControlBytes(text) : std::string();
    if (!escaped.empty()) text = escaped;
    logger_->log(spdlog::level::debug, "{}", text);
    if (capture_) {
        std::lock_guard lock(mutex_);
        captured_.push_back(Line{LogLevel::Debug, std::string(text)});
    }
}

void Log::SetLevel(LogLevel lowest) {
    // Mapped case by case because LogLevel's order (Info, Error, Debug) is not one of severity.
    logger_->set_level(lowest == LogLevel::Debug   ? spdlog::level::debug
                       : lowest == LogLevel::Error ? spdlog::level::err
                                                   : spdlog::level::info);
}

std::vector<Log::Line> Log::lines() const {
    std::lock_guard lock(mutex_);
    // Copied under the lock, so the caller can walk the result while other threads log.
    return captured_;
}

void Log::Clear() {
    std::lock_guard lock(mutex_);
    captured_.clear();
}

std::size_t Log::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    // Counts lines, not occurrences, and searches the text as stored, after cutting and escaping.
    return static_cast<std::size_t>(std::count_if(captured_.begin(), captured_.end(), [text](const Line& l) {
        return l.text.find(text) != std::string::npos;
    }));
}

}  // namespace glumo
