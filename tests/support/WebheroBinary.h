#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// The game binary on the game's own content, as scripts and players run it: started from a
// working folder of its own, with a home folder of its own, so that nothing reaches the real
// user's folders.
class WebheroBinary {
  protected:
    WebheroBinary() {
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(work);
        std::filesystem::create_directories(home);
    }
    ~WebheroBinary() { std::filesystem::remove_all(directory); }

    // The exit code of the game run with `arguments`, in `environment` (env's -u NAME options,
    // then VAR=value assignments).
    int Launch(const std::string& arguments, const std::string& environment = "") {
        const std::string command = "cd " + work.string() + " && env -u XDG_DATA_HOME " +
                                    environment + " HOME=" + home.string() + " " + WEBHERO_BINARY +
                                    " " + arguments + " > " + (directory / "output.txt").string() +
                                    " 2>&1";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A headless run of 10 frames on the source tree's content and a data folder of its own.
    int RunHeadless(const std::string& arguments) {
        return Launch("--headless --content " + std::string(CONTENT_DIR) + " --data-dir " +
                      (directory / "data").string() + " --frames 10 " + arguments);
    }
    // Unique among the tests of this program, which CTest may run at the same time (and other
    // build trees beside it: the process id tells them apart).
    static std::string TestName() {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        return name;
    }
    std::string Printed() const {
        std::ifstream output(directory / "output.txt");
        return std::string{std::istreambuf_iterator<char>(output), {}};
    }
    bool Printed(const std::string& text) const {
        return Printed().find(text) != std::string::npos;
    }

    const std::filesystem::path directory =
        std::filesystem::path(testing::TempDir()) /
        ("webhero-binary-" + std::to_string(getpid()) + "-" + TestName());
    const std::filesystem::path work = directory / "work";
    const std::filesystem::path home = directory / "home";
};

}  // namespace testing_support
