#include "platform/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/log/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;

class KeyValueStoreTest : public ::testing::Test {
  protected:
    KeyValueStoreTest() {
        dir_ = fs::temp_directory_path() /
               ("store-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        path = (dir_ / "store.db").string();
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~KeyValueStoreTest() override {
        engine::Log::RemoveListener(listener_);
        fs::remove_all(dir_);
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
        store.SetString("name", "蜘蛛 hands");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
        EXPECT_EQ(store.GetInt("coins"), 250) << "a read sees the write before any commit";
        EXPECT_FALSE(store.HasKey("gone"));
        ASSERT_TRUE(store.Commit());
    }
    KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("coins"), 250);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.75f);
    EXPECT_EQ(store.GetString("name"), "蜘蛛 hands");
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
        for (int frame = 1;; ++frame) {
            store.SetInt("frame", frame);
            store.SetString("mirror", std::to_string(frame));
            if (!store.Commit()) _exit(2);
            if (write(report[1], &frame, sizeof frame) != sizeof frame) _exit(3);
        }
    }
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
    ASSERT_TRUE(WIFSIGNALED(status));

    KeyValueStore store(path);
    const int frame = store.GetInt("frame");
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
        kept >> first;
        EXPECT_EQ(first, "this") << "the damaged file is kept as it was";
        store.SetInt("coins", 5);
        store.Commit();
    }
    KeyValueStore store(path);
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(KeyValueStoreTest, AnUnwritableLocationFallsBackToMemory) {
    fs::create_directories(dir_);
    std::ofstream(dir_ / "file") << "x";  // a file where the store's folder should be
    KeyValueStore store((dir_ / "file" / "store.db").string());
    EXPECT_FALSE(errors.empty());
    store.SetInt("coins", 3);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.GetInt("coins"), 3);
}

}  // namespace
