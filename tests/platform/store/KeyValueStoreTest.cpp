/*
 * Exercises KeyValueStore on real files: what survives reopening, and what happens when the file
 * is damaged, foreign, locked, read-only or on a full disk. The base fixture gives a test its own
 * folder and collects error log lines, so tests can check both the values read back and how many
 * errors were logged. A common pattern saves 7 coins, lets something interfere, opens a store,
 * then reads the file again to see what reached the disk. Many stores live in inner blocks,
 * because one that is still open turns the next store on the same file into a read-only second
 * copy.
 */
#include "platform/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/log/Log.h"
#include "support/FullDisk.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using namespace std::chrono_literals;

// A plain SQLite connection to a store's file, as another program would hold it.
class OtherProgram {
  public:
    explicit OtherProgram(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~OtherProgram() { sqlite3_close(db_); }
    // True when all statements in `sql` succeed; SQLite stops at the first that fails. No busy
    // timeout is set, so meeting a lock fails at once instead of waiting.
    bool Run(const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

  private:
    sqlite3* db_ = nullptr;
};

// Runs `sql` in a child process that then holds its locks for `hold`; returns once the locks are
// taken. The child is reaped by Join.
class LockingProcess {
  public:
    // The child runs the SQL and sends one byte through the pipe, 1 for success. The parent blocks
    // on that byte, so the hold has only just begun when the constructor returns.
    LockingProcess(const std::string& path, const char* sql, std::chrono::milliseconds hold) {
        int ready[2];
        if (pipe(ready) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            close(ready[0]);
            OtherProgram program(path);
            const char ok = program.Run(sql) ? 1 : 0;
            if (write(ready[1], &ok, 1) != 1) _exit(3);
            std::this_thread::sleep_for(hold);
            // The child must not return into the test body, which the parent is also running.
            // _exit also skips the connection's destructor; the kernel drops the file locks when
            // the process ends.
            _exit(0);
        }
        // With the parent's own copy of the write end closed, the read below returns 0 if the
        // child ends without reporting, or if fork failed, and `locked_` stays false. Otherwise it
        // would wait forever.
        close(ready[1]);
        char ok = 0;
        locked_ = read(ready[0], &ok, 1) == 1 && ok == 1;
        close(ready[0]);
    }
    ~LockingProcess() { Join(); }
    bool locked() const { return locked_; }
    void Join() {
        if (child_ > 0) waitpid(child_, nullptr, 0);
        // Forgetting the pid makes a second Join, such as the one from the destructor, do nothing.
        child_ = -1;
    }

  private:
    pid_t child_ = -1;
    bool locked_ = false;
};

// Owns the folder and the error log of one test. Neither the constructor nor Save leaves a store
// open, so a test decides itself when the file is in use.
class KeyValueStoreTest : public ::testing::Test {
  protected:
    KeyValueStoreTest() {
        // The process id and the test name keep parallel runs and different tests out of each
        // other's files.
        dir_ = fs::temp_directory_path() /
               ("store-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        path = (dir_ / "store.db").string();
        // Only lines of level Error are kept, so the counts checked in the tests ignore warnings
        // and information. The text is copied into a string because a string_view does not own it.
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~KeyValueStoreTest() override {
        // The listener captures `this`, so it has to go before the fixture and its `errors` do.
        engine::Log::RemoveListener(listener_);
        fs::remove_all(dir_);
    }

    // A healthy store on disk holding "coins" = `coins`.
    void Save(int coins) {
        KeyValueStore store(path);
        store.SetInt("coins", coins);
        // An ASSERT inside a helper returns from the helper only: the test is marked as failed but
        // its body carries on.
        ASSERT_TRUE(store.Commit());
    }
    // Reads through a fresh store, so the answer comes from the file and not from another store's
    // memory. A missing key shows as -1.
    int SavedCoins() { return KeyValueStore(path).GetInt("coins", -1); }
    bool AnySetAside() const {
        // The iterator throws if the folder does not exist, so call this after something has
        // created it.
        for (const auto& entry : fs::directory_iterator(dir_)) {
            if (entry.path().string().find(".damaged-") != std::string::npos) return true;
        }
        return false;
    }

    fs::path dir_;
    std::string path;
    std::vector<std::string> errors;

  private:
    int listener_ = 0;
};

TEST_F(KeyValueStoreTest, ValuesOfEachTypeSurviveReopeningAndReadBackAtOnce) {
    {
        KeyValueStore store(path);
        store.SetInt("coins", 250);
        store.SetFloat("volume", 0.75f);
        store.SetString("name", "手套 hands");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        EXPECT_EQ(store.GetInt("coins"), 250) << "a read sees the write before any commit";
        EXPECT_FALSE(store.HasKey("gone"));
        ASSERT_TRUE(store.Commit());
    }
    KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("coins"), 250);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.75f);
    EXPECT_EQ(store.GetString("name"), "手套 hands");
    EXPECT_FALSE(store.HasKey("gone"));
    // Missing keys and keys of another type read as the caller's default.
    EXPECT_EQ(store.GetInt("missing", -1), -1);
    EXPECT_EQ(store.GetInt("name", 9), 9);
    EXPECT_EQ(store.GetString("coins", "none"), "none");
    EXPECT_TRUE(errors.empty());
}

TEST_F(KeyValueStoreTest, DeleteAllThenWritesInTheSameFrameKeepOnlyTheNewWrites) {
    {
        KeyValueStore store(path);
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.Commit();
        // The deletion and the write after it go into one commit. "c" must survive because it was
        // set after DeleteAll, while "a" and "b" were already on disk and must go.
        store.DeleteAll();
        store.SetInt("c", 3);
        store.Commit();
    }
    KeyValueStore store(path);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("c"), 3);
}

// A child process writes two keys in the same transaction, frame after frame, and reports each
// commit; it is killed mid-run. Every reported commit must be there, and the pair must agree.
TEST_F(KeyValueStoreTest, AKilledProcessLosesNoCommittedFrameAndNoFrameHalfWay) {
    fs::create_directories(dir_);
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        KeyValueStore store(path);
        // Ends only through _exit or the parent's kill. A frame is reported after its commit
        // succeeded, so a number in the pipe stands for data that must be found later.
        for (int frame = 1;; ++frame) {
            store.SetInt("frame", frame);
            store.SetString("mirror", std::to_string(frame));
            if (!store.Commit()) _exit(2);
            if (write(report[1], &frame, sizeof frame) != sizeof frame) _exit(3);
        }
    }
    // Without this the parent would itself keep the pipe open, and a child that died early would
    // leave the reads below waiting instead of failing.
    close(report[1]);
    int lastReported = 0;
    for (int reads = 0; reads < 40; ++reads) {
        ASSERT_EQ(read(report[0], &lastReported, sizeof lastReported),
                  static_cast<ssize_t>(sizeof lastReported));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(report[0]);
    // Confirms that the kill ended the child. Had it left by _exit(2) or _exit(3), the test would
    // not have shown what an abrupt end does.
    ASSERT_TRUE(WIFSIGNALED(status));

    KeyValueStore store(path);
    const int frame = store.GetInt("frame");
    // The child runs on after the last report read here: with 40 read, it may have committed frame
    // 43 before the kill. So the stored frame may be higher than the reported one but not lower.
    EXPECT_GE(frame, lastReported);
    EXPECT_EQ(store.GetString("mirror"), std::to_string(frame));
    EXPECT_TRUE(errors.empty());
}

TEST_F(KeyValueStoreTest, AFileThatIsNotAStoreIsSetAsideAndAFreshStoreUsed) {
    fs::create_directories(dir_);
    {
        std::ofstream junk(path, std::ios::binary);
        junk << "this is not an SQLite database, just a damaged save file";
    }
    {
        KeyValueStore store(path);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("not a valid store"), std::string::npos) << errors[0];
        ASSERT_FALSE(store.setAsidePath().empty());
        std::ifstream kept(store.setAsidePath());
        std::string first;
        // Extraction stops at the first space, so `first` receives "this" from the junk text.
        kept >> first;
        EXPECT_EQ(first, "this") << "the damaged file is kept as it was";
        store.SetInt("coins", 5);
        store.Commit();
    }
    KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("coins"), 5);
    // Still the one error from the first opening: the replacement store opens without complaint.
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(KeyValueStoreTest, AnUnwritableLocationFallsBackToMemory) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / "file") << "x";  // a file where the store's folder should be
    KeyValueStore store((dir_ / "file" / "store.db").string());
    EXPECT_FALSE(errors.empty());
    store.SetInt("coins", 3);
    // Commit counts as a success with no file behind it, unlike the locked and read-only cases,
    // where it returns false.
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.GetInt("coins"), 3);
}

// Locks another program may hold while the game opens its store. None of them may cost the save.
struct LockCase {
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* name;
    const char* sql;
};

class LockedStoreTest : public KeyValueStoreTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockedStoreTest, IsWaitedForAndOpenedWhenTheLockEndsInTime) {
    Save(7);
    // The lock ends after 300 ms and the store may wait up to 5 s, so opening must succeed once
    // the child exits.
    LockingProcess other(path, GetParam().sql, 300ms);
    ASSERT_TRUE(other.locked());
    KeyValueStore store(path, 5s);
    EXPECT_EQ(store.GetInt("coins"), 7);
    EXPECT_TRUE(store.writable());
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty vector.
    EXPECT_TRUE(errors.empty()) << errors.front();
    store.SetInt("coins", 8);
    EXPECT_TRUE(store.Commit());
}

TEST_P(LockedStoreTest, IsLeftAsItIsWhenTheLockOutlastsTheWait) {
    Save(7);
    {
        // Held for 1500 ms against a wait of 200 ms. At the end of the block the store closes
        // first, then `other` waits for its child, so the lock is gone when SavedCoins opens the
        // file.
        LockingProcess other(path, GetParam().sql, 1500ms);
        ASSERT_TRUE(other.locked());
        KeyValueStore store(path, 200ms);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("locked by another program"), std::string::npos) << errors[0];
        EXPECT_FALSE(store.writable());
        EXPECT_TRUE(store.setAsidePath().empty());
        store.SetInt("coins", 1);
        EXPECT_EQ(store.GetInt("coins"), 1) << "the session plays on in memory";
        EXPECT_FALSE(store.Commit());
    }
    EXPECT_FALSE(AnySetAside());
    // The 1 set during the session stayed in memory; the file still has the 7 from Save.
    EXPECT_EQ(SavedCoins(), 7);
}

// Both cases shut out readers as well as writers. In write-ahead logging, BEGIN EXCLUSIVE alone
// still lets others read, so the first case adds the exclusive locking mode and the second
// switches to a rollback journal. WHERE 0 matches no row, so the saved coins stay.
INSTANTIATE_TEST_SUITE_P(
    Locks, LockedStoreTest,
    ::testing::Values(LockCase{"ExclusiveLockingMode",
                               "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT * FROM kv;"},
                      LockCase{
                          "RollbackJournalWriter",
                          "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; DELETE FROM kv WHERE 0;"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, AReaderHoldingTheFileNeitherBlocksNorCostsTheSave) {
    Save(7);
    // BEGIN alone takes no lock in SQLite; the SELECT starts the read that the open transaction
    // then holds.
    LockingProcess reader(path, "BEGIN; SELECT * FROM kv;", 800ms);
    ASSERT_TRUE(reader.locked());
    KeyValueStore store(path, 5s);
    EXPECT_EQ(store.GetInt("coins"), 7);
    store.SetInt("coins", 9);
    EXPECT_TRUE(store.Commit());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(KeyValueStoreTest, ASecondCopyOnTheSameFileReadsItAndWritesNothing) {
    Save(7);
    KeyValueStore first(path);
    first.SetInt("coins", 8);
    ASSERT_TRUE(first.Commit());
    {
        KeyValueStore second(path);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("another running copy"), std::string::npos) << errors[0];
        // The second copy sees the 8 that `first` committed, not the 7 from Save.
        EXPECT_EQ(second.GetInt("coins"), 8);
        EXPECT_FALSE(second.writable());
        second.SetInt("coins", 100);
        EXPECT_FALSE(second.Commit());
    }
    first.SetInt("gems", 2);
    EXPECT_TRUE(first.Commit());
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(KeyValueStoreTest, TwoSetAsidesInOneSecondKeepBothFiles) {
    fs::create_directories(dir_);
    std::vector<std::string> kept;
    for (const char* junk : {"first damaged save", "second damaged save"}) {
        // On the second pass this overwrites the fresh store that the first pass left at `path`.
        // That store was closed at the end of its pass, so the file is free again.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << junk;
        KeyValueStore store(path);
        ASSERT_FALSE(store.setAsidePath().empty());
        kept.push_back(store.setAsidePath());
    }
    // Equal names would mean that one damaged save had replaced the other.
    ASSERT_NE(kept[0], kept[1]);
    std::string first, second;
    std::getline(std::ifstream(kept[0]), first);
    std::getline(std::ifstream(kept[1]), second);
    EXPECT_EQ(first, "first damaged save");
    EXPECT_EQ(second, "second damaged save");
}

TEST_F(KeyValueStoreTest, ADatabaseOfAnotherProgramIsSetAsideNotWrittenInto) {
    fs::create_directories(dir_);
    {
        OtherProgram other(path);
        // A valid SQLite file whose table is also called kv but has other columns, so neither the
        // file format nor the table name is enough to accept it.
        ASSERT_TRUE(
            other.Run("CREATE TABLE kv (name TEXT, size INTEGER); "
                      "INSERT INTO kv VALUES ('photo', 3);"));
    }
    KeyValueStore store(path);
    ASSERT_FALSE(store.setAsidePath().empty());
    EXPECT_TRUE(store.writable());
}

// Where the file can only be read, the saved values still count and the file is left alone. As
// root the check runs as an unprivileged user, for whom permissions hold.
struct ReadOnlyCase {
    const char* name;
    fs::perms folder;
    fs::perms file;
};

class ReadOnlyStoreTest : public KeyValueStoreTest,
                          public ::testing::WithParamInterface<ReadOnlyCase> {
  protected:
    // Runs `check` in a child process without root's rights; true when it returned true.
    bool AsUnprivilegedUser(const std::function<bool()>& check) {
        const pid_t child = fork();
        if (child == 0) {
            // The group is dropped first, since after setuid the process no longer has the right
            // to change it. Failure exits with 2, which the parent reads as false.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
            _exit(check() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

TEST_P(ReadOnlyStoreTest, StillReadsTheSavedValuesAndWritesNothing) {
    Save(7);
    // Files made by root are handed to the user the check runs as, so that the owner bits of the
    // case apply to it.
    if (geteuid() == 0) {
        for (const auto& entry : fs::directory_iterator(dir_))
            ASSERT_EQ(chown(entry.path().c_str(), 65534, 65534), 0);
        ASSERT_EQ(chown(dir_.c_str(), 65534, 65534), 0);
    }
    fs::permissions(path, GetParam().file);
    fs::permissions(dir_, GetParam().folder);
    const bool read = AsUnprivilegedUser([this] {
        KeyValueStore store(path);
        const bool saved = store.GetInt("coins") == 7;
        store.SetInt("coins", 1);
        const bool committed = store.Commit();
        // `errors` is checked inside the child because the fork gave it its own copy; the parent's
        // vector does not see these lines. Only the exit status comes back.
        return saved && errors.size() == 1 &&
               errors[0].find("cannot be written") != std::string::npos && !store.writable() &&
               !committed && store.GetInt("coins") == 1 && store.setAsidePath().empty();
    });
    // Restored before the expectations, so that SavedCoins can open the store normally and the
    // fixture can delete the folder.
    fs::permissions(dir_, fs::perms::owner_all);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(read);
    EXPECT_FALSE(AnySetAside());
    EXPECT_EQ(SavedCoins(), 7);
}

// In octal, kReadable is 0444, kWritable 0644, kOpenFolder 0755 and kClosedFolder 0555. A closed
// folder can still be listed and entered, but no file can be created in it.
constexpr auto kReadable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
constexpr auto kWritable = kReadable | fs::perms::owner_write;
constexpr auto kOpenFolder = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec;
constexpr auto kClosedFolder = kOpenFolder & ~fs::perms::owner_write;

// In ReadOnlyFolder the store's own file is writable, yet the store must count as read-only:
// SQLite cannot create its journal files beside it.
INSTANTIATE_TEST_SUITE_P(Permissions, ReadOnlyStoreTest,
                         ::testing::Values(ReadOnlyCase{"ReadOnlyFile", kOpenFolder, kReadable},
                                           ReadOnlyCase{"ReadOnlyFolder", kClosedFolder, kWritable},
                                           ReadOnlyCase{"BothReadOnly", kClosedFolder, kReadable}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, AFailingCommitIsLoggedOnceAndRetriedUntilItLands) {
    Save(7);
    KeyValueStore store(path);
    {
        OtherProgram writer(path);
        // BEGIN IMMEDIATE takes SQLite's single write lock, so the already open store can read but
        // not commit until COMMIT below.
        ASSERT_TRUE(writer.Run("BEGIN IMMEDIATE; INSERT INTO kv VALUES ('other', 1);"));
        for (int frame = 0; frame < 60; ++frame) {
            store.SetInt("coins", 100 + frame);
            EXPECT_FALSE(store.Commit());
        }
        EXPECT_EQ(errors.size(), 1u) << "one error for the whole failing stretch";
        ASSERT_TRUE(writer.Run("COMMIT;"));
    }
    bool landed = false;
    // No key is set here, so a success proves that the store kept the failed write and retried it.
    // Up to 600 calls are allowed before it lands.
    for (int frame = 0; frame < 600 && !landed; ++frame)
        landed = store.Commit();
    EXPECT_TRUE(landed);
    EXPECT_EQ(errors.size(), 1u);
    // The last failing frame set 100 + 59 = 159. `store` is still open, so SavedCoins reads as a
    // second copy, which logs an error of its own; that is why the error count is checked first.
    EXPECT_EQ(SavedCoins(), 159);
}

TEST_F(KeyValueStoreTest, NumbersBeyondTheirTypeReadAsTheDefaultAndStayInTheFile) {
    Save(7);
    {
        OtherProgram other(path);
        // "above" and "below" lie one step outside the 32-bit range and "top" is its upper end.
        // "huge" is 2 to the power 40, whose low 32 bits are zero: plain narrowing would give 0,
        // not the default 1. 1e300 is beyond the largest float.
        ASSERT_TRUE(
            other.Run("INSERT INTO kv VALUES ('above', 2147483648), ('huge', 1099511627776), "
                      "('below', -2147483649), ('float', 1e300), ('top', 2147483647);"));
    }
    {
        KeyValueStore store(path);
        EXPECT_EQ(store.GetInt("above", 1), 1);
        EXPECT_EQ(store.GetInt("huge", 1), 1);
        EXPECT_EQ(store.GetInt("below", 1), 1);
        EXPECT_EQ(store.GetFloat("float", 0.5f), 0.5f);
        EXPECT_EQ(store.GetInt("top"), 2147483647);
        EXPECT_EQ(store.GetInt("coins"), 7);
        // One error for each of "above", "huge", "below" and "float"; "top" and "coins" fit and
        // add none.
        ASSERT_EQ(errors.size(), 4u);
        EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& error) {
            return error.find("\"huge\" holds 1099511627776") != std::string::npos;
        }));
        store.SetInt("coins", 8);
        store.Commit();
    }
    // Read through SQLite directly, because the store would answer with the default instead of the
    // number in the file.
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = 'huge'", -1, &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(query, 0), 1099511627776);
    sqlite3_finalize(query);
    sqlite3_close(db);
}

// Something other than a file where the store or its journal belongs: opening a FIFO would wait
// for a writer forever. The game plays on in memory and leaves the thing alone.
struct OddFileCase {
    const char* name;
    const char* suffix;  // which of the store's files it stands in for
    bool fifo;           // else a folder
};

class OddStoreFileTest : public KeyValueStoreTest,
                         public ::testing::WithParamInterface<OddFileCase> {};

TEST_P(OddStoreFileTest, IsRefusedAtOnceAndProgressKeptInMemory) {
    const OddFileCase& odd = GetParam();
    // A case that stands in for a journal file needs a real store beside it; one that replaces the
    // store itself starts without a save.
    if (*odd.suffix) Save(7);
    fs::create_directories(dir_);
    const std::string oddPath = path + odd.suffix;
    // Clears any file already under that name, which would make mkfifo fail; removing a missing
    // file is no error.
    fs::remove(oddPath);
    if (odd.fifo) {
        ASSERT_EQ(mkfifo(oddPath.c_str(), 0600), 0);
    } else {
        fs::create_directory(oddPath);
    }
    {
        KeyValueStore store(path);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("is not a regular file"), std::string::npos) << errors[0];
        EXPECT_TRUE(store.path().empty());
        store.SetInt("coins", 3);
        EXPECT_TRUE(store.Commit());
        EXPECT_EQ(store.GetInt("coins"), 3);
    }
    // Reading the status does not open the FIFO, so this check cannot block.
    EXPECT_EQ(fs::status(oddPath).type(),
              odd.fifo ? fs::file_type::fifo : fs::file_type::directory);
    EXPECT_FALSE(AnySetAside());
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddStoreFileTest,
                         ::testing::Values(OddFileCase{"FifoStore", "", true},
                                           OddFileCase{"FolderStore", "", false},
                                           OddFileCase{"FifoJournal", "-wal", true},
                                           OddFileCase{"FifoSharedMemory", "-shm", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyValueStoreTest, TheFilesItCreatesAreForTheUserOnly) {
    const mode_t before = umask(0);  // even a lax umask leaves others out
    {
        KeyValueStore store(path);
        store.SetInt("coins", 3);
        ASSERT_TRUE(store.Commit());
        // Checked while the store is open, because SQLite normally deletes the -wal and -shm files
        // when the last connection closes.
        for (const char* suffix : {"", "-wal", "-shm", ".lock"}) {
            const fs::perms perms = fs::status(path + suffix).permissions();
            EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
                << "store.db" << suffix;
        }
    }
    umask(before);
}

TEST_F(KeyValueStoreTest, ADiskThatFillsMidRunKeepsWhatWasSavedAndSaysWhatWasNot) {
    const testing_support::FullDisk disk;
    if (!disk.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
    const std::string onDisk = disk / "store.db";
    {
        KeyValueStore store(onDisk);
        store.SetInt("coins", 7);
        ASSERT_TRUE(store.Commit());
        disk.Fill();
        // 256 KiB needs new space on the disk, so the commit cannot fit into pages the file
        // already has.
        store.SetString("journal", std::string(256 * 1024, 'x'));
        EXPECT_FALSE(store.Commit());
        ASSERT_EQ(errors.size(), 1u);
    }
    // The second error comes from closing the store at the end of the block, with the large value
    // still unsaved.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("the progress made after"), std::string::npos) << errors[1];
    EXPECT_NE(errors[1].find("was not saved"), std::string::npos) << errors[1];
    EXPECT_EQ(KeyValueStore(onDisk).GetInt("coins"), 7);
}

}  // namespace
