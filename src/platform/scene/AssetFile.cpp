#include "platform/scene/AssetFile.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "platform/log/Log.h"

namespace engine {

bool IsPlainName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "..";
}

std::string AssetFilePath(std::string_view contentDirectory, std::string_view folder,
                          std::string_view name) {
    return fmt::format("{}/{}/{}.json", contentDirectory, folder, name);
}

std::optional<std::string> ReadAssetFile(const std::string& path, std::string_view what) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("{} {}: cannot be opened", what, path);
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void AssetFileContext::Error(std::string_view message) {
    failed_ = true;
    Log::Error("{}: {}", path_, message);
}

}  // namespace engine
