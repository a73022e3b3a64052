#include "platform/store/KeyValueStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "platform/log/Log.h"

namespace engine {

namespace {

// Runs SQL that returns no rows; fills `failure` with SQLite's reason when it fails.
bool Exec(sqlite3* db, const char* sql, std::string* failure = nullptr) {
    char* message = nullptr;
    const int result = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (result != SQLITE_OK && failure) *failure = message ? message : sqlite3_errstr(result);
    sqlite3_free(message);
    return result == SQLITE_OK;
}

// Prepared statement that finalises itself.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    sqlite3_stmt* get() const { return statement_; }
    explicit operator bool() const { return statement_ != nullptr; }

  private:
    sqlite3_stmt* statement_ = nullptr;
};

// The value under `key` if it holds a T, else the default.
template <class T, class Values>
T ValueOr(const Values& values, std::string_view key, T defaultValue) {
    auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string path) : path_(std::move(path)) {
    std::string failure;
    if (Open(&failure) && Load(&failure)) return;
    if (path_.empty()) {
        Log::Error("the in-memory store cannot be opened ({}); values will not be kept", failure);
        return;
    }
    SetAside(failure);
    if (Open(&failure) && Load(&failure)) return;
    Log::Error("store file \"{}\" cannot be created ({}); progress is kept in memory only", path_,
               failure);
    Close();
    path_.clear();
    if (!Open(&failure)) Log::Error("the in-memory store cannot be opened ({})", failure);
}

KeyValueStore::~KeyValueStore() {
    Commit();
    Close();
}

bool KeyValueStore::Open(std::string* failure) {
    const std::string file = path_.empty() ? ":memory:" : path_;
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    }
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        *failure = db_ ? sqlite3_errmsg(db_) : "out of memory";
        Close();
        return false;
    }
    // WAL with full sync: a commit is on disk when Commit returns, and readers never see a
    // half-written transaction.
    if (!Exec(db_, "PRAGMA journal_mode=WAL", failure) ||
        !Exec(db_, "PRAGMA synchronous=FULL", failure) ||
        !Exec(db_,
              "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
              failure)) {
        Close();
        return false;
    }
    return true;
}

bool KeyValueStore::Load(std::string* failure) {
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
            *failure = sqlite3_errmsg(db_);
            Close();
            return false;
        }
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!verdict || std::string_view(verdict) != "ok") {
            *failure = verdict ? verdict : "integrity check failed";
            Close();
            return false;
        }
    }
    Statement rows(db_, "SELECT key, value FROM kv");
    if (!rows) {
        *failure = sqlite3_errmsg(db_);
        Close();
        return false;
    }
    int result;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        if (!key) continue;
        switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER:
                values_[key] = sqlite3_column_int(rows.get(), 1);
                break;
            case SQLITE_FLOAT:
                values_[key] = static_cast<float>(sqlite3_column_double(rows.get(), 1));
                break;
            case SQLITE_TEXT:
                values_[key] =
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1)));
                break;
            default:
                Log::Warning("store key \"{}\" holds no readable value; ignored", key);
        }
    }
    if (result != SQLITE_DONE) {
        *failure = sqlite3_errmsg(db_);
        values_.clear();
        Close();
        return false;
    }
    return true;
}

void KeyValueStore::Close() {
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void KeyValueStore::SetAside(const std::string& reason) {
    namespace fs = std::filesystem;
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    setAsidePath_ = path_ + ".damaged-" + std::to_string(stamp);
    std::error_code error;
    fs::rename(path_, setAsidePath_, error);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;
        if (fs::exists(path_ + suffix)) fs::rename(path_ + suffix, setAsidePath_ + suffix, ignored);
    }
    if (error) {
        Log::Error("store file \"{}\" is not a valid store ({}) and cannot be moved aside ({})",
                   path_, reason, error.message());
        std::error_code ignored;
        fs::remove(path_, ignored);
        setAsidePath_.clear();
        return;
    }
    Log::Error("store file \"{}\" is not a valid store ({}); moved to \"{}\", starting fresh",
               path_, reason, setAsidePath_);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    return ValueOr(values_, key, defaultValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return ValueOr(values_, key, defaultValue);
}

std::string KeyValueStore::GetString(std::string_view key, std::string defaultValue) const {
    return ValueOr(values_, key, std::move(defaultValue));
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void KeyValueStore::Set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    pending_.clear();
    clearAll_ = true;
}

bool KeyValueStore::Commit() {
    if (!hasPendingWrites() || !db_) return true;
    std::string failure;
    if (!Exec(db_, "BEGIN IMMEDIATE", &failure)) {
        Log::Error("store commit could not begin ({}); will retry", failure);
        return false;
    }
    bool ok = !clearAll_ || Exec(db_, "DELETE FROM kv", &failure);
    {
        Statement upsert(db_, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)");
        Statement remove(db_, "DELETE FROM kv WHERE key = ?1");
        ok = ok && upsert && remove;
        for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
            const auto& [key, change] = *it;
            sqlite3_stmt* statement = change ? upsert.get() : remove.get();
            sqlite3_reset(statement);
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_TRANSIENT);
            if (change) {
                if (const int* i = std::get_if<int>(&*change)) {
                    sqlite3_bind_int(statement, 2, *i);
                } else if (const float* f = std::get_if<float>(&*change)) {
                    sqlite3_bind_double(statement, 2, *f);
                } else {
                    const std::string& s = std::get<std::string>(*change);
                    sqlite3_bind_text(statement, 2, s.data(), static_cast<int>(s.size()),
                                      SQLITE_TRANSIENT);
                }
            }
            ok = sqlite3_step(statement) == SQLITE_DONE;
        }
        if (!ok && failure.empty()) failure = sqlite3_errmsg(db_);
    }
    if (ok && Exec(db_, "COMMIT", &failure)) {
        pending_.clear();
        clearAll_ = false;
        return true;
    }
    Exec(db_, "ROLLBACK");
    Log::Error("store commit failed ({}); will retry", failure);
    return false;
}

}  // namespace engine
