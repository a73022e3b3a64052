#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

// The persistent key-value store of integers, floats and strings, on SQLite.
//
// Every value is held in memory, so a read sees every earlier write at once. Writes are queued
// and committed together, in one transaction, by Commit(), which the engine calls at the end of
// each frame that wrote: a process killed at any moment keeps everything committed before it.
// A file that is not a valid store is moved aside (with a logged error) and a fresh store used;
// if no file can be opened at all the store keeps working in memory.
class KeyValueStore {
  public:
    using Value = std::variant<int, float, std::string>;

    // An empty path keeps the store in memory only.
    explicit KeyValueStore(std::string path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // A key holding a value of another type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string defaultValue = {}) const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::map<std::string, Value, std::less<>>& values() const { return values_; }
    bool hasPendingWrites() const { return clearAll_ || !pending_.empty(); }
    const std::string& path() const { return path_; }
    // The file a damaged store was moved to at opening, if that happened.
    const std::string& setAsidePath() const { return setAsidePath_; }

    // Writes every queued change in one transaction. On failure the changes stay queued (and
    // readable) for the next attempt.
    bool Commit();

  private:
    void Set(std::string_view key, Value value);
    bool Open(std::string* failure);
    bool Load(std::string* failure);
    void Close();
    void SetAside(const std::string& reason);

    std::string path_;
    std::string setAsidePath_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    // Queued changes; an empty optional deletes the key.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool clearAll_ = false;
};

}  // namespace engine
