/*
 * Walks a parsed scene's object tree and hands each component field that names assets to its
 * type's preload function. Entry and Entries recurse through children, and Template carries the
 * walk into template documents fetched from the content library. Values of an unexpected shape are
 * passed over without a message.
 */
#include "platform/scene/AssetPreload.h"

#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/ComponentRegistry.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/SceneDocument.h"

namespace engine {
namespace {

// As deep as the builder follows templates into templates.
constexpr int kMaxTemplateDepth = 16;

using Element = simdjson::dom::element;

class Preloader {
  public:
    explicit Preloader(ContentLibrary& content) : content_(content) {}

    void Entry(Element entry, int templateDepth) {
        simdjson::dom::object keys;
        // simdjson's get() returns an error code, so a true condition here and below means the
        // value was of another type.
        if (entry.get_object().get(keys)) return;
        for (const auto& [key, value] : keys) {
            // Only a step into a template raises the depth; children keep their parent's. A
            // template named by a scene object has depth 1, and one at depth 17 is not followed.
            if (key == "template") Template(value, templateDepth + 1);
            if (key == "components") Components(value);
            if (key == "children") Entries(value, templateDepth);
        }
    }

    void Entries(Element list, int templateDepth) {
        simdjson::dom::array entries;
        if (list.get_array().get(entries)) return;
        for (Element entry : entries)
            Entry(entry, templateDepth);
    }

  private:
    void Template(Element name, int depth) {
        std::string_view text;
        // The depth is tested first, so a name met too deep is not marked as walked. Marking comes
        // before the walk, which ends a cycle of templates naming each other.
        if (depth > kMaxTemplateDepth || name.get_string().get(text) ||
            !walked_.emplace(text).second)
            return;
        std::string error;
        if (auto document = content_.Template(text, error)) Entry(document->root(), depth);
    }

    void Components(Element list) {
        simdjson::dom::array components;
        if (list.get_array().get(components)) return;
        for (Element component : components) {
            std::string_view typeName;
            simdjson::dom::object fields;
            if (component["type"].get_string().get(typeName) ||
                component["fields"].get_object().get(fields))
                continue;
            const ComponentType* type = ComponentRegistry::Global().Find(typeName);
            if (!type) continue;
            for (const auto& [key, value] : fields) {
                const ComponentField* field = type->FindField(key);
                // Conversion to Json is costly, so it is done only for fields whose codec has a
                // preload function.
                if (field && field->preload) field->preload(ToJson(value));
            }
        }
    }

    ContentLibrary& content_;
    std::set<std::string, std::less<>> walked_;
};

}  // namespace

void PreloadAssets(const SceneDocument& document, ContentLibrary& content) {
    Element objects;
    if (!document.root()["objects"].get(objects)) Preloader(content).Entries(objects, 0);
}

}  // namespace engine
