#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/FieldCodec.h"

namespace engine {

// Whether a name read from a file stays inside its folder once made into a path: not empty, no
// folder separators, not "..".
bool IsPlainName(std::string_view name);

// Where an asset's file lies: <content>/<folder>/<name>.json.
std::string AssetFilePath(std::string_view contentDirectory, std::string_view folder,
                          std::string_view name);

// The text of an asset's file, or nothing after logging that `what` (say "Material") at `path`
// cannot be opened.
std::optional<std::string> ReadAssetFile(const std::string& path, std::string_view what);

// Lets an asset file's values be read with the field codecs: each fault is logged with the file's
// name. Asset files hold no object references.
class AssetFileContext final : public FieldContext {
  public:
    explicit AssetFileContext(std::string path) : path_(std::move(path)) {}

    void Error(std::string_view message) override;
    GameObject* FindObject(std::string_view) override { return nullptr; }
    std::optional<std::string> PathOf(const GameObject&) override { return std::nullopt; }

    bool failed() const { return failed_; }

  private:
    std::string path_;
    bool failed_ = false;
};

}  // namespace engine
