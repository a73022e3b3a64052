#include "services/Settings.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/file/FileReading.h"
#include "platform/log/Log.h"

namespace game {

using engine::Log;

std::map<std::string, std::string, std::less<>> Settings::values_;

void Settings::Load(const std::string& shippedPath, const std::string& overridePath) {
    Merge(shippedPath);
    Merge(overridePath);
}

void Settings::Merge(const std::string& path) {
    std::error_code missing;
    if (path.empty() || !std::filesystem::exists(path, missing)) return;
    std::string error;
    const std::optional<nlohmann::json> settings =
        engine::ReadJsonFile<nlohmann::json>(path, error);
    if (!settings || !settings->is_object()) {
        Log::Error("Settings: {} {}; it is ignored", path,
                   settings ? "is not a JSON object of settings" : error);
        return;
    }
    for (const auto& [key, value] : settings->items()) {
        if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            Log::Error("Settings: {} gives {} a value that is not a text; it is ignored", path,
                       key);
        }
    }
}

std::string Settings::Get(std::string_view key) {
    auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

void Settings::Set(std::string key, std::string value) {
    values_[std::move(key)] = std::move(value);
}

void Settings::Clear() {
    values_.clear();
}

}  // namespace game
