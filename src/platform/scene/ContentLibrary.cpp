#include "platform/scene/ContentLibrary.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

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
    if (auto found = templates_.find(name); found != templates_.end()) return found->second;
    if (!IsPlainName(name)) {
        error = fmt::format("\"{}\" is not a template name", name);
        return nullptr;
    }
    const std::string path = TemplatePath(name);
    auto document = Read(path, error);
    if (document && !document->json.is_object()) {
        error = fmt::format("{}: a template is one object", path);
        document = nullptr;
    }
    if (document) templates_.emplace(std::string(name), document);
    return document;
}

std::shared_ptr<const SceneDocument> ContentLibrary::Read(const std::string& path,
                                                          std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = fmt::format("{}: cannot be read", path);
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto document = std::make_shared<SceneDocument>();
    try {
        document->json = Json::parse(std::move(text).str());
    } catch (const Json::parse_error& failure) {
        error = fmt::format("{}: malformed JSON: {}", path, failure.what());
        return nullptr;
    }
    document->file = path;
    return document;
}

}  // namespace engine
