#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace glumo {

class Log;

// The game's only save file: typed values by key, durable as soon as they are written.
// Reads take no default: an absent key (or one stored as another type) reads 0, 0.0f or "".
// Nothing is ever deleted. Every failure is logged and play goes on with the values in memory.
class SettingsStore {
public:
    using Value = std::variant<std::int32_t, float, std::string>;
    static constexpr const char* kFileName = "settings.db";

    // Opens (or creates) dir/settings.db. A file that is not a valid store is renamed aside and
    // a fresh one is used; an unwritable place leaves the store in memory only.
    static std::unique_ptr<SettingsStore> Open(const std::filesystem::path& dir, Log& log);
    // A store that never touches the disk.
    static std::unique_ptr<SettingsStore> InMemory(Log& log);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    [[nodiscard]] std::int32_t GetInt(std::string_view key) const;
    [[nodiscard]] float GetFloat(std::string_view key) const;
    [[nodiscard]] std::string GetString(std::string_view key) const;
    [[nodiscard]] bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, std::int32_t value);
    // NaN is refused with an error line and nothing is written.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Makes everything written so far durable in the main file (a WAL checkpoint).
    void Save();

    // Groups the writes made while it lives into one commit. Scopes may nest. If any write inside
    // fails, none of them reaches the file (they stay in memory), so the file holds all or nothing.
    class [[nodiscard]] Transaction {
    public:
        explicit Transaction(SettingsStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        SettingsStore& store_;
    };
    Transaction BeginTransaction() { return Transaction(*this); }

    // Every value, by key (for the state dump).
    [[nodiscard]] const std::map<std::string, Value, std::less<>>& values() const { return values_; }
    // True while writes reach the file.
    [[nodiscard]] bool persistent() const { return db_ != nullptr; }
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

    static constexpr std::int32_t kApplicationId = 0x474c4d4f;  // "GLMO"
    static constexpr int kSchemaVersion = 1;

private:
    SettingsStore(std::filesystem::path path, Log& log) : path_(std::move(path)), log_(log) {}
    bool OpenFile();
    bool OpenDatabase(std::string& problem, bool& notOurs);
    void SetAside();
    bool LoadValues();
    void Write(std::string_view key, const Value& value);
    bool Exec(const char* sql);
    void FailWrites(std::string_view what);
    void FailWrite();  // the last statement failed

    std::filesystem::path path_;
    Log& log_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    int transactionDepth_ = 0;
    bool writeFailureLogged_ = false;
    bool transactionFailed_ = false;  // a write of the open transaction failed
};

}  // namespace glumo
