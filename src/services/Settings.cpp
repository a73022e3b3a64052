/*
 * Keeps settings as text in one map per running engine, filled from JSON files and read by key.
 * Load merges files in order, Set changes the map only, and Store changes both the map and the
 * override file. Numbers are parsed on each read, so a bad value surfaces when it is asked for,
 * not at load.
 */
#include "services/Settings.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/file/FileReading.h"
#include "platform/file/FileWriting.h"
#include "platform/log/Log.h"

namespace game {

using engine::Log;

Settings::Values& Settings::values() {
    return engine::CurrentEngineState<Values>();
}

void Settings::Load(const std::string& shippedPath, const std::string& overridePath) {
    // The order decides who wins: Merge overwrites keys already present, so the override must come
    // second. Keys it does not mention keep their shipped values.
    Merge(shippedPath);
    Merge(overridePath);
}

void Settings::Merge(const std::string& path) {
    std::error_code missing;
    if (path.empty() || !std::filesystem::exists(path, missing)) return;
    std::string error;
    const std::optional<nlohmann::json> settings =
        engine::ReadJsonFile<nlohmann::json>(path, error);
    // No value means the file could not be read or parsed, and `error` says why; a value that is
    // not an object, such as a list, is refused too.
    if (!settings || !settings->is_object()) {
        Log::Error("Settings: {} {}; it is ignored", path,
                   settings ? "is not a JSON object of settings" : error);
        return;
    }
    for (const auto& [key, value] : settings->items()) {
        if (value.is_string()) {
            values()[key] = value.get<std::string>();
        } else {
            Log::Error("Settings: {} gives {} a value that is not a text; it is ignored", path,
                       key);
        }
    }
}

std::string Settings::Get(std::string_view key) {
    auto found = values().find(key);
    return found == values().end() ? std::string() : found->second;
}

float Settings::GetNumberBetween(std::string_view key, float low, float high, float fallback) {
    const std::string setting = Get(key);
    if (setting.empty()) return fallback;
    // std::stof throws on text with no number and on one too large for a float; both end in the
    // fallback.
    try {
        std::size_t used = 0;
        const float number = std::stof(setting, &used);
        // stof stops at the first character it cannot use: "5s" gives 5 with one of two characters
        // used, so it is refused. NaN fails both range comparisons.
        if (used == setting.size() && number >= low && number <= high) return number;
    } catch (const std::exception&) {
    }
    Log::Error("Settings: {} is not a number from {} to {}; {} is used", key, low, high, fallback);
    return fallback;
}

void Settings::Set(std::string key, std::string value) {
    values()[std::move(key)] = std::move(value);
}

void Settings::Store(const std::string& overridePath, std::string key, std::string value) {
    nlohmann::json settings = nlohmann::json::object();
    std::error_code missing;
    if (std::filesystem::exists(overridePath, missing)) {
        std::string error;
        std::optional<nlohmann::json> read =
            engine::ReadJsonFile<nlohmann::json>(overridePath, error);
        if (!read || !read->is_object()) {
            Log::Error("Settings: {} is not a JSON object of settings; {} is not stored",
                       overridePath, key);
            // The new value still holds for this run, though the file is left untouched.
            Set(std::move(key), std::move(value));
            return;
        }
        settings = std::move(*read);
    }
    settings[key] = value;
    // The value is copied into the JSON before it is moved here, and the key is passed as a copy
    // because the failure message below still needs it. The map changes even if the save then
    // fails.
    Set(key, std::move(value));
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(overridePath).parent_path(), error);
    std::string failure;
    if (!engine::ReplaceFile(overridePath, settings.dump(2) + '\n', failure))
        Log::Error("Settings: {} is kept as it was; {} is not saved ({})", overridePath, key,
                   failure);
}

void Settings::Clear() {
    values().clear();
}

}  // namespace game
