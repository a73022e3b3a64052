#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/core/FieldCodec.h"

namespace engine {

struct SceneDocument;

// The content folder: scenes in scenes/<Name>.json, templates in templates/<Name>.json. Templates
// are parsed once and shared, from any thread (a scene file's reader parses those it names);
// scenes are read afresh for each load.
class ContentLibrary {
  public:
    explicit ContentLibrary(std::string directory) : directory_(std::move(directory)) {}

    const std::string& directory() const { return directory_; }
    std::string ScenePath(std::string_view name) const;
    std::string TemplatePath(std::string_view name) const;

    // The parsed template, or nullptr with `error` set.
    std::shared_ptr<const SceneDocument> Template(std::string_view name, std::string& error);

    // A file read and parsed, or nullptr with `error` set. Touches nothing shared, so it may
    // run on another thread.
    static std::shared_ptr<const SceneDocument> Read(const std::string& path, std::string& error);

  private:
    std::string directory_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const SceneDocument>, std::less<>> templates_;
};

// The context codecs see while a file is read: it also reaches the content folder, so template
// references resolve against it.
class ContentFieldContext : public FieldContext {
  public:
    virtual ContentLibrary& content() = 0;
};

}  // namespace engine
