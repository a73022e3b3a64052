/*
 * Loads an SQLite table into a map in memory, answers reads from that map, and writes queued
 * changes back in single transactions. The constructor takes the lock file first, then OpenFile
 * prepares the database and Load fills values_; the Fault they return decides whether the file is
 * moved aside, only read, or given up. Set and the delete calls change values_ and pending_
 * together, and Commit hands the queue to TryCommit, emptying it only after success. An empty
 * path_ or a false writable_ marks a session whose changes stay in memory. The destructor makes
 * one last commit before it closes the database and then the lock.
 */
#include "platform/store/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>

#include "platform/log/Log.h"
#include "platform/store/DataFolderSync.h"

namespace engine {

namespace {

// How long a frame's commit waits for another program's write to finish before it counts as
// failed and is retried later.
constexpr int kCommitWaitMs = 100;
// The longest pause, in commit calls (frames), between attempts after failed commits.
constexpr int kMaxCommitPause = 256;

#ifdef __EMSCRIPTEN__
// The browser's in-memory file system has no shared memory for a WAL index: a rollback journal
// there, which is gone again when a commit returns, before the page copies the folder.
constexpr const char* kJournalMode = "PRAGMA journal_mode=DELETE";
#else
// WAL mode is recorded in the database file, so a later read-only opening meets it too;
// ReadWithoutWriting has a fallback for that case.
constexpr const char* kJournalMode = "PRAGMA journal_mode=WAL";
#endif

// Runs SQL that returns no rows.
bool Exec(sqlite3* db, const char* sql) {
    // No error text is collected here, so a caller must read sqlite3_errmsg before it runs
    // anything else on the connection.
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Prepared statement that finalises itself.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        // If the SQL does not compile, statement_ stays null: the bool test is then false, and
        // finalising null does nothing.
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
    // The map compares with std::less<>, so the string_view is looked up without building a
    // std::string.
    auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

// Moves `from` to `to` unless `to` exists: two set-asides never overwrite each other.
bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    // The test for an existing target and the move are one step in the kernel, so no file can
    // appear between them.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // These two codes mean that the flag or the call is not supported, and the fallback below is
    // tried. Any other error, EEXIST included, goes to the caller in errno.
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // A file system without the no-replace rename: the lock file keeps other copies away.
    std::error_code error;
    if (std::filesystem::exists(to, error)) {
        // Set by hand so that SetAside sees the same "name taken" answer from both ways of
        // renaming and tries the next name.
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// The path as an SQLite URI of a file that nothing changes while it is read.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        // In a URI these characters start an escape, the query and the fragment, so a plain one
        // would cut or change the path: "a#b" becomes "a%23b".
        if (c == '%' || c == '?' || c == '#') {
            uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        } else {
            uri += c;
        }
    }
    // With immutable=1 SQLite takes no locks and does not look for a journal, so it needs no write
    // access to the folder.
    return uri + "?immutable=1";
}

// The first of the store's files (the store, its journal and shared memory) that exists but is
// not a regular file (a symbolic link is followed); empty when there is none.
std::string NotARegularFile(const std::string& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        // A file that is missing or cannot be examined gives a status that does not count as
        // existing, so it is no obstacle here.
        const auto status = std::filesystem::status(path + suffix, error);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            return path + suffix;
    }
    return {};
}

// The time of day, as the player's clock shows it.
std::string ClockTime(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    // "12:34:56" needs nine bytes with its terminator; the question mark stays if the time cannot
    // be converted.
    char text[16] = "?";
    if (localtime_r(&seconds, &local)) std::strftime(text, sizeof text, "%H:%M:%S", &local);
    return text;
}

}  // namespace

// The order matters: the file type is checked before anything opens the file, and the lock is held
// before OpenFile may create, change or move it. Afterwards the store has an open database, or
// writable_ is false, or path_ is empty; in the last two cases db_ is null.
KeyValueStore::KeyValueStore(std::string path, std::chrono::milliseconds busyWait)
    : path_(std::move(path)), busyWait_(busyWait) {
    if (path_.empty()) return;
    std::string failure;
    if (const std::string odd = NotARegularFile(path_); !odd.empty()) {
        // Opening a FIFO would wait for a writer forever; a folder or device is no store either.
        Log::Error(
            "store file \"{}\" is not a regular file; it is left as it is and progress is kept "
            "in memory only",
            odd);
        path_.clear();
        return;
    }
    if (!LockAgainstOtherCopies()) {
        ReadWithoutWriting("is in use by another running copy of the game");
        return;
    }
    Fault fault = OpenFile(OpenMode::ReadWrite, &failure);
    // The failed opening has already closed the database, so the file can be renamed. The second
    // opening then creates a new one; if SetAside fails, the fault stays Damaged and the switch
    // falls back to memory.
    if (fault == Fault::Damaged && SetAside(failure))
        fault = OpenFile(OpenMode::ReadWrite, &failure);
    switch (fault) {
        case Fault::None:
            return;
        case Fault::Busy:
            ReadWithoutWriting(fmt::format("stayed locked by another program for {} ms ({})",
                                           busyWait_.count(), failure));
            return;
        case Fault::Unwritable:
            ReadWithoutWriting(fmt::format("cannot be written ({})", failure));
            return;
        case Fault::Damaged:
        case Fault::Unusable:
            Log::Error(
                "store file \"{}\" cannot be used ({}); it is left as it is and progress "
                "is kept in memory only",
                path_, failure);
            path_.clear();
            return;
    }
}

KeyValueStore::~KeyValueStore() {
    // Cancels a running pause, since otherwise Commit could return without trying and no later
    // call would follow.
    commitsToSkip_ = 0;
    Commit();
    // A session that only read the file is left out, because its log entry at opening already said
    // that changes stay in memory.
    if (writable_ && !path_.empty() && hasPendingWrites()) {
        Log::Error("store file \"{}\": the progress made after {} was not saved ({})", path_,
                   ClockTime(firstFailure_), lastFailure_);
    }
    Close();
    // Closing the descriptor releases the lock, so it comes after Close: another copy cannot take
    // the store while this one still has the database open.
    if (lockFile_ >= 0) ::close(lockFile_);
}

bool KeyValueStore::LockAgainstOtherCopies() {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    const std::string lockPath = path_ + ".lock";
    // Never waits, even on a FIFO put in its place; made for the user only, as the store is.
    lockFile_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
    // flock does not need write access, so a lock file that may only be read still serves.
    if (lockFile_ < 0) lockFile_ = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    // Where no lock file can be made, no copy can write the store either.
    if (lockFile_ < 0) return true;
    if (::flock(lockFile_, LOCK_EX | LOCK_NB) == 0) return true;
    // errno is read before close, which may change it. Only EWOULDBLOCK means that someone holds
    // the lock; where locking fails for another reason, opening goes on with no lock held.
    const bool heldByAnother = errno == EWOULDBLOCK;
    ::close(lockFile_);
    lockFile_ = -1;
    return !heldByAnother;
}

// Opens the database in the given mode and loads it. On success db_ is left open; on every failure
// it is closed and null, so the caller may rename the file or open it again in another mode.
KeyValueStore::Fault KeyValueStore::OpenFile(OpenMode mode, std::string* failure) {
    const bool readOnly = mode != OpenMode::ReadWrite;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const std::string file = mode == OpenMode::Immutable ? ImmutableUri(path_) : path_;
    // SQLite would create the file readable by every local user; its journal files take the
    // store's own permissions.
    if (!readOnly) {
        // O_EXCL makes this create a missing file only; an existing one keeps its contents and
        // permissions. SQLite accepts the new zero-length file as an empty database.
        const int created = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (created >= 0) ::close(created);
    }
    const int opened = sqlite3_open_v2(file.c_str(), &db_, flags | SQLITE_OPEN_URI, nullptr);
    // SQLite returns a handle even for most failed openings, and the reason is read from it;
    // without a handle there is nothing to ask.
    if (!db_) {
        *failure = "out of memory";
        return Fault::Unusable;
    }
    sqlite3_extended_result_codes(db_, 1);
    if (opened != SQLITE_OK) return FailWith(failure);
    sqlite3_busy_timeout(db_, static_cast<int>(busyWait_.count()));
    if (!readOnly) {
        // SQLite quietly falls back to reading when a file cannot be opened for writing, so
        // success alone does not prove that commits will work.
        if (sqlite3_db_readonly(db_, "main") == 1) {
            *failure = "the file is read-only";
            Close();
            return Fault::Unwritable;
        }
        // WAL with full sync: a commit is on disk when Commit returns, and readers never see a
        // half-written transaction.
        if (!Exec(db_, kJournalMode) || !Exec(db_, "PRAGMA synchronous=FULL") ||
            !Exec(db_,
                  "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) "
                  "WITHOUT ROWID")) {
            return FailWith(failure);
        }
    }
    if (const Fault loaded = Load(failure); loaded != Fault::None) return loaded;
    // Opening may wait the full busyWait_, 5000 ms by default, but a commit runs inside a frame
    // and gets the shorter limit.
    sqlite3_busy_timeout(db_, kCommitWaitMs);
    return Fault::None;
}

KeyValueStore::Fault KeyValueStore::FailWith(std::string* failure, Fault whenUnexplained) {
    // The code and the message belong to the connection, so both are copied before Close frees it.
    const int code = sqlite3_extended_errcode(db_);
    *failure = sqlite3_errmsg(db_);
    Close();
    // The low byte of an extended code is the primary one: SQLITE_IOERR_READ is 266, and 266 &
    // 0xff gives 10, SQLITE_IOERR.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Fault::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Fault::Busy;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
        case SQLITE_IOERR:
        case SQLITE_FULL:
            return Fault::Unwritable;
        default:
            return whenUnexplained;
    }
}

// Checks the database, then reads all rows into a local map that replaces values_ only at the end.
// A failure halfway leaves values_ as it was and the database closed.
KeyValueStore::Fault KeyValueStore::Load(std::string* failure) {
    {
        // A sound database answers with the single row "ok"; otherwise the first row describes a
        // problem and becomes the failure text.
        Statement check(db_, "PRAGMA quick_check");
        if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return FailWith(failure);
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!verdict || std::string_view(verdict) != "ok") {
            *failure = verdict ? verdict : "integrity check failed";
            Close();
            return Fault::Damaged;
        }
    }
    // A database of another program's tables is not a store.
    Statement rows(db_, "SELECT key, value FROM kv");
    // A kv table without these columns fails here with the general SQLITE_ERROR, which says
    // nothing about the file, so the fallback is Damaged instead of Unusable.
    if (!rows) return FailWith(failure, Fault::Damaged);
    std::map<std::string, Value, std::less<>> values;
    int result;
    while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        if (!key) continue;
        // The value column has no declared type, so SQLite keeps each value in the form it was
        // bound: a float 2.0 comes back as SQLITE_FLOAT, not as an integer, and GetFloat still
        // finds it.
        switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 number = sqlite3_column_int64(rows.get(), 1);
                // SQLite integers have 64 bits: 3000000000 is above INT_MAX, 2147483647, and a
                // plain cast would give a different number.
                if (number < INT_MIN || number > INT_MAX) {
                    Log::Error(
                        "store key \"{}\" holds {}, beyond a 32-bit whole number; it reads "
                        "as the default and stays in the file until written",
                        key, number);
                } else {
                    values[key] = static_cast<int>(number);
                }
                break;
            }
            case SQLITE_FLOAT: {
                const double number = sqlite3_column_double(rows.get(), 1);
                if (!std::isfinite(number) ||
                    std::fabs(number) > std::numeric_limits<float>::max()) {
                    Log::Error(
                        "store key \"{}\" holds {}, beyond a float; it reads as the default "
                        "and stays in the file until written",
                        key, number);
                } else {
                    values[key] = static_cast<float>(number);
                }
                break;
            }
            case SQLITE_TEXT:
                // The length comes from SQLite and not from a terminator, so text with a zero byte
                // inside is kept whole.
                values[key] =
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 1)),
                                static_cast<std::size_t>(sqlite3_column_bytes(rows.get(), 1)));
                break;
            default:
                Log::Warning("store key \"{}\" holds no readable value; ignored", key);
        }
    }
    // The loop also ends on an error, and only SQLITE_DONE proves that the last row was reached.
    if (result != SQLITE_DONE) return FailWith(failure);
    values_ = std::move(values);
    return Fault::None;
}

void KeyValueStore::ReadWithoutWriting(const std::string& reason) {
    std::error_code error;
    if (!std::filesystem::exists(path_, error)) {
        Log::Error("store file \"{}\" {} and cannot be created; progress is kept in memory only",
                   path_, reason);
        // With an empty path and no database, Commit treats the session as a store in memory and
        // reports success.
        path_.clear();
        return;
    }
    // Set before the attempt to read and kept even if that fails, so Commit leaves the file alone
    // in both cases.
    writable_ = false;
    std::string failure;
    Fault fault = OpenFile(OpenMode::ReadOnly, &failure);
    // A folder that cannot be written has no room for the shared-memory file that reading a WAL
    // store needs; a store without pending WAL frames can then be read as an unchanging file.
    const auto walSize = std::filesystem::file_size(path_ + "-wal", error);
    // An error here usually means that there is no -wal file, which counts as nothing pending.
    // With a -wal of, say, 4096 bytes the immutable opening is not tried, because it would ignore
    // the journal and could show older values.
    if (fault == Fault::Unwritable && (error || walSize == 0)) {
        fault = OpenFile(OpenMode::Immutable, &failure);
    }
    if (fault == Fault::None) {
        // Nothing of this session goes to the file: let go of it at once.
        Close();
        Log::Error(
            "store file \"{}\" {}; its saved values are read, and this session's changes "
            "are kept in memory only",
            path_, reason);
        return;
    }
    Log::Error(
        "store file \"{}\" {}, and cannot be read ({}); this session plays on defaults and "
        "leaves the file as it is",
        path_, reason, failure);
}

void KeyValueStore::Close() {
    // Load can get here while one of its statements still exists; sqlite3_close_v2 accepts that
    // and frees the connection once the last statement is finalised.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Needs the database closed. Tries the base name, then the same name with "-1", "-2" and so on up
// to "-999", and moves on only when a name is taken; any other error ends the search with the file
// still in place.
bool KeyValueStore::SetAside(const std::string& reason) {
    namespace fs = std::filesystem;
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::string base = path_ + ".damaged-" + std::to_string(stamp);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string candidate = attempt == 0 ? base : base + "-" + std::to_string(attempt);
        if (!RenameWithoutReplacing(path_, candidate)) {
            if (errno == EEXIST) continue;
            Log::Error(
                "store file \"{}\" is not a valid store ({}) and cannot be moved aside "
                "({}); it is left as it is",
                path_, reason, std::strerror(errno));
            return false;
        }
        setAsidePath_ = candidate;
        // The journal files follow under the new name, so the damaged database keeps the journal
        // that belongs to it and the fresh one does not start beside it.
        for (const char* suffix : {"-wal", "-shm"}) {
            std::error_code ignored;
            if (fs::exists(path_ + suffix, ignored)) {
                RenameWithoutReplacing(path_ + suffix, candidate + suffix);
            }
        }
        Log::Error("store file \"{}\" is not a valid store ({}); moved to \"{}\", starting fresh",
                   path_, reason, setAsidePath_);
        return true;
    }
    Log::Error(
        "store file \"{}\" is not a valid store ({}) and no free name is left to move it "
        "to; it is left as it is",
        path_, reason);
    return false;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    // The type of the default picks the alternative to read, with no conversion: a key saved with
    // SetFloat gives the default here.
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
    // The value is copied into values_ first and moved into the queue second. Each key has one
    // queue entry, so writing 1 and then 2 before a commit sends only the 2.
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (auto found = values_.find(key); found != values_.end()) values_.erase(found);
    // Queued even when values_ lacks the key, because the file may hold a row that Load passed
    // over, such as a number out of range.
    pending_.insert_or_assign(std::string(key), std::nullopt);
}

void KeyValueStore::DeleteAll() {
    values_.clear();
    // Earlier queued changes are void once everything goes. Later writes queue up again and
    // survive, since TryCommit empties the table before it applies the queue.
    pending_.clear();
    clearAll_ = true;
}

bool KeyValueStore::Commit() {
    if (!hasPendingWrites()) return true;
    if (!writable_) return false;
    if (commitsToSkip_ > 0) {
        --commitsToSkip_;
        return false;
    }
    std::string failure;
    // Without a database there is nothing to write: values_ already holds the changes, so dropping
    // the queue completes the commit.
    if (!db_ || TryCommit(&failure)) {
        if (failedCommits_ > 0) {
            Log::Info("store commit succeeded after {} failed attempts", failedCommits_);
        }
        pending_.clear();
        clearAll_ = false;
        failedCommits_ = 0;
        return true;
    }
    if (failedCommits_ == 0) {
        Log::Error("store commit failed ({}); the changes are kept and retried with growing pauses",
                   failure);
        firstFailure_ = std::chrono::system_clock::now();
    }
    lastFailure_ = failure;
    ++failedCommits_;
    // The first failure skips 2 calls, the second 4, and from the eighth on it is 256. Limiting
    // the shift to 30 keeps the result within an int however long the failures last.
    commitsToSkip_ = std::min(1 << std::min(failedCommits_, 30), kMaxCommitPause);
    return false;
}

// Applies the queue but leaves pending_ and clearAll_ untouched, so after a failure Commit can
// send the same changes again in full.
bool KeyValueStore::TryCommit(std::string* failure) {
    // IMMEDIATE takes the write lock at once, so another writer is met here, before any change has
    // been made.
    if (!Exec(db_, "BEGIN IMMEDIATE")) {
        *failure = sqlite3_errmsg(db_);
        return false;
    }
    bool ok = !clearAll_ || Exec(db_, "DELETE FROM kv");
    {
        Statement upsert(db_, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)");
        Statement remove(db_, "DELETE FROM kv WHERE key = ?1");
        ok = ok && upsert && remove;
        for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
            const auto& [key, change] = *it;
            sqlite3_stmt* statement = change ? upsert.get() : remove.get();
            // A statement that has been stepped refuses new bindings until it is reset; before its
            // first use the reset does nothing.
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
            // The first failed step ends the loop, and the rollback below then undoes the rows
            // already written.
            ok = sqlite3_step(statement) == SQLITE_DONE;
        }
    }
    if (ok && Exec(db_, "COMMIT")) {
        // Called only after COMMIT succeeds, so the folder is copied with the whole transaction in
        // it.
        SyncDataFolder();
        return true;
    }
    *failure = sqlite3_errmsg(db_);
    // Runs after the message is read, as it would replace it. A COMMIT that fails because the file
    // is busy leaves the transaction open, and the next BEGIN would then be refused.
    Exec(db_, "ROLLBACK");
    return false;
}

}  // namespace engine
