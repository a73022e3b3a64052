#include "platform/scene/ContentLibrary.h"

#include <fmt/format.h>

#include "platform/file/FileReading.h"
#include "platform/scene/AssetFile.h"
#include "platform/scene/SceneDocument.h"

namespace engine {

std::string ContentLibrary::ScenePath(std::string_view name) const {
    return fmt::format("{}/scenes/{}.json", directory_, name);
}

std::string ContentLibrary::TemplatePath(std::string_view name) const {
    return fmt::format("{}/templates/{}.json", directory_, name);
}

std::shared_ptr<const SceneDocument> ContentLibrary::Template(std::string_view name,
                                                              std::string& error) {
    {
        const std::scoped_lock lock(mutex_);
        // Looking up before checking the name is enough, as only names that passed the check are
        // ever stored.
        if (auto found = templates_.find(name); found != templates_.end()) return found->second;
    }
    if (!IsPlainName(name)) {
        error = fmt::format("\"{}\" is not a template name", name);
        return nullptr;
    }
    const std::string path = TemplatePath(name);
    auto document = Read(path, error);
    // Checked before storing, so the cache holds only documents whose root is an object. A failed
    // template is not remembered and is read again on the next call.
    if (document && !document->root().is_object()) {
        error = fmt::format("{}: a template is one object", path);
        document = nullptr;
    }
    if (!document) return nullptr;
    // Parsed unlocked, so another thread's template waits for no file; one parsed twice at once
    // is kept once.
    const std::scoped_lock lock(mutex_);
    return templates_.emplace(std::string(name), std::move(document)).first->second;
}

std::shared_ptr<const SceneDocument> ContentLibrary::Read(const std::string& path,
                                                          std::string& error) {
    // The text is done with once parsed: each thread that reads files (the main one, a loading
    // worker) keeps one buffer for them all, so a big scene read again costs no fresh pages.
    thread_local std::string text;
    std::shared_ptr<SceneDocument> document;
    if (ReadRegularFile(path, error, text)) document = SceneDocument::Parse(path, text, error);
    if (!document) error = fmt::format("{}: {}", path, error);
    return document;
}

}  // namespace engine
