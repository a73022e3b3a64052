#pragma once

#include <chrono>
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
//
// A saved file is never discarded unless it is not a store at all (not a database, failing its
// integrity check, or another program's tables): only then is it moved aside, under a name no
// other set-aside takes, and a fresh store used. A file that is busy is waited for; one that stays
// locked, or cannot be written (a read-only file or folder, another running copy of the game
// holding it), is read and left as it is: the session plays on the saved values and keeps its
// changes in memory. If no file can be used at all the store works in memory.
class KeyValueStore {
  public:
    using Value = std::variant<int, float, std::string>;

    // An empty path keeps the store in memory only. `busyWait` is how long a file locked by
    // another program is waited for when it is opened.
    explicit KeyValueStore(std::string path,
                           std::chrono::milliseconds busyWait = std::chrono::seconds(5));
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
    // False when the file was only read: changes then live in memory for this session.
    bool writable() const { return writable_; }

    // Writes every queued change in one transaction. On failure the changes stay queued (and
    // readable); the failure is logged once, and later calls retry after a pause that doubles
    // with each failed attempt. Changes still unsaved when the store closes are reported then,
    // with the time the failures began.
    bool Commit();

  private:
    // What a failed opening says about the file.
    enum class Fault { None, Damaged, Busy, Unwritable, Unusable };

    void Set(std::string_view key, Value value);
    enum class OpenMode { ReadWrite, ReadOnly, Immutable };

    Fault OpenFile(OpenMode mode, std::string* failure);
    Fault Load(std::string* failure);
    // Closes the database after a failed step, with SQLite's reason in `failure`; a reason that
    // says nothing about the file counts as `whenUnexplained`.
    Fault FailWith(std::string* failure, Fault whenUnexplained = Fault::Unusable);
    // Reads the saved values and lets go of the file; nothing is written to it this session.
    void ReadWithoutWriting(const std::string& reason);
    void Close();
    bool SetAside(const std::string& reason);
    // False when another running copy of the game holds the store.
    bool LockAgainstOtherCopies();
    bool TryCommit(std::string* failure);

    std::string path_;
    std::chrono::milliseconds busyWait_;
    std::string setAsidePath_;
    sqlite3* db_ = nullptr;
    // Held for the store's life: a second copy of the game on the same file only reads it.
    int lockFile_ = -1;
    bool writable_ = true;
    std::map<std::string, Value, std::less<>> values_;
    // Queued changes; an empty optional deletes the key.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool clearAll_ = false;
    // Commit attempts that failed in a row, and calls to pass before the next attempt.
    int failedCommits_ = 0;
    int commitsToSkip_ = 0;
    // Since when, and why, the commits have been failing (told at the end if they never land).
    std::chrono::system_clock::time_point firstFailure_;
    std::string lastFailure_;
};

}  // namespace engine
