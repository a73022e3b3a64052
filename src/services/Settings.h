#pragma once

#include <map>
#include <string>
#include <string_view>

namespace game {

// Endpoints, keys and identifiers of outside services: the shipped settings file with the
// user's override file on top, kept by the engine for as long as it runs. Values are never logged.
class Settings {
  public:
    // A missing file is skipped; a malformed one is reported and skipped.
    static void Load(const std::string& shippedPath, const std::string& overridePath);
    // Empty when the setting is not set.
    static std::string Get(std::string_view key);
    // A number from low to high; unset gives `fallback`, and so does anything else, logged
    // (without the value).
    static float GetNumberBetween(std::string_view key, float low, float high, float fallback);
    static void Set(std::string key, std::string value);
    // Sets a setting and writes it into the user's override file, keeping the file's others.
    // A malformed file is reported and left as it is.
    static void Store(const std::string& overridePath, std::string key, std::string value);
    static void Clear();

  private:
    using Values = std::map<std::string, std::string, std::less<>>;
    static void Merge(const std::string& path);
    static Values& values();
};

}  // namespace game
