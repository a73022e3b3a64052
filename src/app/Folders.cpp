#include "app/Folders.h"

#include <filesystem>
#include <sstream>

#include "platform/file/FileReading.h"

namespace app {

namespace {

// A variable that is set and not empty; empty otherwise.
std::string Variable(const Folders::Environment& environment, const char* name) {
    const char* value = environment(name);
    return value ? value : "";
}

// An XDG base folder: its variable when it names an absolute path (relative values are invalid
// and ignored), else the fallback under the home folder.
std::string BaseFolder(const Folders::Environment& environment, const char* name,
                       const char* underHome) {
    const std::string value = Variable(environment, name);
    if (!value.empty() && value.front() == '/') return value;
    const std::string home = Variable(environment, "HOME");
    return home.empty() ? "" : home + "/" + underHome;
}

// XDG_PICTURES_DIR as xdg-user-dirs writes it: XDG_PICTURES_DIR="$HOME/Pictures".
std::string PicturesFromUserDirs(const Folders::Environment& environment) {
    const std::string config = BaseFolder(environment, "XDG_CONFIG_HOME", ".config");
    if (config.empty()) return "";
    // Read bounded, as every file from outside: a FIFO or a huge file there must not stall us.
    std::string error;
    std::istringstream file(
        engine::ReadRegularFile(config + "/user-dirs.dirs", error, 64 * 1024).value_or(""));
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(key) || !line.ends_with('"')) continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        if (value.starts_with("$HOME")) value = Variable(environment, "HOME") + value.substr(5);
        return value;
    }
    return "";
}

}  // namespace

std::string Folders::DataFolder(const Environment& environment) {
    const std::string base = BaseFolder(environment, "XDG_DATA_HOME", ".local/share");
    return base.empty() ? "" : base + "/webhero";
}

std::string Folders::ScreenshotFolder(const Environment& environment,
                                      const std::string& dataFolder) {
    std::string pictures = Variable(environment, "XDG_PICTURES_DIR");
    if (pictures.empty()) pictures = PicturesFromUserDirs(environment);
    // A pictures folder set to the home folder itself means the user has none; one that does
    // not exist is not made for us.
    std::error_code error;
    if (pictures.starts_with('/') && std::filesystem::is_directory(pictures, error)) {
        const auto folder = std::filesystem::weakly_canonical(pictures, error);
        const auto home = std::filesystem::weakly_canonical(Variable(environment, "HOME"), error);
        if (folder != home) return (folder / "webhero").string();
    }
    return dataFolder + "/screenshots";
}

std::string Folders::ContentFolder(const std::string& executable) {
    const std::filesystem::path folder = std::filesystem::path(executable).parent_path();
    for (const std::filesystem::path& content :
         {folder / "content", (folder / WEBHERO_INSTALLED_CONTENT).lexically_normal()}) {
        std::error_code error;
        if (std::filesystem::is_regular_file(content / "scenes.json", error))
            return content.string();
    }
    return "";
}

}  // namespace app
