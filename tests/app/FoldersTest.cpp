/*
 * Checks which folders are chosen for saved data and for screenshots, given a set of environment
 * variables and what exists on disk. The fixture owns both inputs: a scratch home folder and a map
 * that stands for the environment. Each test changes one of them step by step and asks again, so
 * later expectations build on the earlier changes.
 */
#include "app/Folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

// A home folder of its own under the test's temporary folder, and an environment that names it.
class FoldersTest : public ::testing::Test {
  protected:
    FoldersTest() {
        fs::remove_all(home);
        fs::create_directories(home);
        variables["HOME"] = home.string();
    }
    ~FoldersTest() override { fs::remove_all(home); }

    // The function reads the map when it is called, so it sees changes made after it was created.
    // An unset name gives null, as getenv does, and a returned pointer lasts until its map entry
    // changes.
    app::Folders::Environment Environment() const {
        return [this](const char* name) -> const char* {
            auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        };
    }

    const fs::path home =
        fs::path(testing::TempDir()) / ("webhero-folders-home-" + std::to_string(getpid()));
    std::map<std::string, std::string> variables;
};

TEST_F(FoldersTest, TheDataFolderFollowsXdgDataHomeElseTheHomeFolder) {
    EXPECT_EQ(app::Folders::DataFolder(Environment()), home.string() + "/.local/share/webhero");
    // A relative path counts as unset, so the answer stays the one under the home folder.
    variables["XDG_DATA_HOME"] = "relative/is/invalid";
    EXPECT_EQ(app::Folders::DataFolder(Environment()), home.string() + "/.local/share/webhero");
    variables["XDG_DATA_HOME"] = "/srv/data";
    EXPECT_EQ(app::Folders::DataFolder(Environment()), "/srv/data/webhero");
    variables.clear();
    EXPECT_EQ(app::Folders::DataFolder(Environment()), "") << "no home: no default";
}

TEST_F(FoldersTest, ScreenshotsGoToThePicturesFolderWhenTheUserHasOne) {
    const std::string data = (home / "data").string();
    EXPECT_EQ(app::Folders::ScreenshotFolder(Environment(), data), data + "/screenshots");

    // xdg-user-dirs names the folder; it is used once it exists.
    fs::create_directories(home / ".config");
    std::ofstream(home / ".config/user-dirs.dirs")
        << "# written by xdg-user-dirs-update\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(app::Folders::ScreenshotFolder(Environment(), data), data + "/screenshots");
    fs::create_directories(home / "Bilder");
    EXPECT_EQ(app::Folders::ScreenshotFolder(Environment(), data),
              (home / "Bilder/webhero").string());

    // The variable wins over the file; the home folder itself means "no pictures folder".
    fs::create_directories(home / "Photos");
    variables["XDG_PICTURES_DIR"] = (home / "Photos").string();
    EXPECT_EQ(app::Folders::ScreenshotFolder(Environment(), data),
              (home / "Photos/webhero").string());
    // The trailing slash still means the home folder itself, so Photos and Bilder are both passed
    // over although they exist.
    variables["XDG_PICTURES_DIR"] = home.string() + "/";
    EXPECT_EQ(app::Folders::ScreenshotFolder(Environment(), data), data + "/screenshots");
}

}  // namespace
