/*
 * Turns asset names into file paths, reads the files and logs what goes wrong, prefixed with the
 * path.
 */
#include "platform/scene/AssetFile.h"

#include <fmt/format.h>

#include "platform/file/FileReading.h"
#include "platform/log/Log.h"

namespace engine {

// Only the whole name ".." is refused for its dots: "a..b" passes, "../a" fails on its slash.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "..";
}

std::string AssetFilePath(std::string_view contentDirectory, std::string_view folder,
                          std::string_view name) {
    return fmt::format("{}/{}/{}.json", contentDirectory, folder, name);
}

std::optional<std::string> ReadAssetFile(const std::string& path, std::string_view what) {
    std::string error;
    std::optional<std::string> text = ReadRegularFile(path, error);
    if (!text) Log::Error("{} {}: {}", what, path, error);
    return text;
}

// Logging does not stop the reading, so one pass can report several faults; failed() stays true
// after the first.
void AssetFileContext::Error(std::string_view message) {
    failed_ = true;
    Log::Error("{}: {}", path_, message);
}

}  // namespace engine
