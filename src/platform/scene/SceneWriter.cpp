/*
 * Turns live objects into JSON, and JSON into compact text on disk. A first walk over the roots
 * gives each object a path; a second walk emits the objects, so a field can refer to an object
 * that is written later. The tree writer is also the context that the field codecs call back for
 * paths and errors, which is why it tracks the object and field being written.
 */
#include "platform/scene/SceneWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/ObjectPaths.h"

namespace engine {

namespace {

class TreeWriter final : public FieldContext {
  public:
    explicit TreeWriter(const std::vector<const GameObject*>& roots) {
        for (const GameObject* root : roots)
            RecordPaths(*root, "");
    }

    Json Write(const GameObject& object);

    void Error(std::string_view message) override {
        Log::Error("saving {}: {}: {}", objectPath_, where_, message);
    }
    // Paths are only handed out while writing, so a lookup by path finds nothing.
    GameObject* FindObject(std::string_view) override { return nullptr; }
    std::optional<std::string> PathOf(const GameObject& object) override {
        auto found = pathOf_.find(&object);
        // An object outside the recorded trees has no path, and the codec is told so.
        if (found == pathOf_.end()) return std::nullopt;
        return std::string(found->second);
    }

  private:
    void RecordPaths(const GameObject& object, const std::string& parentPath) {
        const std::string& path = paths_.Add(parentPath, object.name(), &object);
        pathOf_.emplace(&object, path);
        for (const auto& child : object.children())
            RecordPaths(*child, path);
    }
    // Adds `key` only when the value differs, by exact comparison, since `out[key]` would create
    // the member. `where_` is set first so that an error from the codec names this key.
    template <class T>
    void WriteUnlessDefault(Json& out, const char* key, const T& value, const T& fallback) {
        if (value == fallback) return;
        where_ = key;
        FieldCodec<T>::Write(out[key], value, *this);
    }

    ObjectPaths<const GameObject> paths_;
    // Views of the strings that `paths_` returned, so those must stay in place as long as this map
    // is used.
    std::unordered_map<const GameObject*, std::string_view> pathOf_;
    std::string objectPath_, where_;
};

Json TreeWriter::Write(const GameObject& object) {
    // Writing a child overwrites this path, so an object's own fields must all be written before
    // its children for errors to name the right object. `at` throws for an object that the
    // constructor did not record.
    objectPath_ = pathOf_.at(&object);
    Json out = Json::object();
    out["name"] = object.name();
    WriteUnlessDefault(out, "tag", object.tag(), std::string("Untagged"));
    WriteUnlessDefault(out, "layer", object.layer(), 0);
    WriteUnlessDefault(out, "active", object.activeSelf(), true);
    const Transform& transform = object.transform();
    Json placement = Json::object();
    WriteUnlessDefault(placement, "position", transform.localPosition(), glm::vec3(0.0f));
    WriteUnlessDefault(placement, "rotation", transform.localRotation(),
                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    WriteUnlessDefault(placement, "scale", transform.localScale(), glm::vec3(1.0f));
    if (!placement.empty()) out["transform"] = std::move(placement);

    Json components = Json::array();
    for (const auto& component : object.components()) {
        // `typeid` of the dereferenced pointer gives the component's dynamic type, not its base
        // class.
        const ComponentType* type = ComponentRegistry::Global().Find(typeid(*component));
        if (!type) continue;
        Json entry = Json::object();
        entry["type"] = type->name();
        if (!component->enabled()) entry["enabled"] = false;
        Json fields = Json::object();
        for (const ComponentField& field : type->fields()) {
            where_ = type->name() + "." + field.name;
            field.write(*component, fields[field.name], *this);
        }
        if (!fields.empty()) entry["fields"] = std::move(fields);
        components.push_back(std::move(entry));
    }
    if (!components.empty()) out["components"] = std::move(components);

    Json children = Json::array();
    for (const auto& child : object.children())
        children.push_back(Write(*child));
    if (!children.empty()) out["children"] = std::move(children);
    return out;
}

// Values short enough stay on one line ([1, 2, 3], a small component), longer ones open up one
// member per line: files stay compact and a change touches few lines.
constexpr std::size_t kLineWidth = 100;

// Appends `value` on one line; false as soon as it grows past `limit`.
bool AppendInline(const Json& value, std::string& out, std::size_t limit) {
    if (value.is_object() || value.is_array()) {
        const bool object = value.is_object();
        out += object ? '{' : '[';
        bool first = true;
        // For an array, `items()` yields the index as key, which is not printed.
        for (const auto& [key, item] : value.items()) {
            if (!first) out += ", ";
            first = false;
            if (object) out += Json(key).dump() + ": ";
            if (!AppendInline(item, out, limit)) return false;
        }
        out += object ? '}' : ']';
    } else {
        out += value.dump();
    }
    // The limit counts the whole of `out`, not this value alone. It is checked after appending, so
    // a failed attempt leaves partial text for the caller to cut off.
    return out.size() <= limit;
}

void AppendIndented(const Json& value, std::string& out, std::size_t indent) {
    const std::size_t start = out.size();
    // The room for one line shrinks with the indent but stops at half the width: 90 characters at
    // indent 10, and still 50 at indent 80. A key already written before the value is not counted.
    if (AppendInline(value, out, start + kLineWidth - std::min(indent, kLineWidth / 2))) return;
    // Drops what the failed attempt appended before opening the value up.
    out.resize(start);
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    bool first = true;
    for (const auto& [key, item] : value.items()) {
        if (!first) out += ",\n";
        first = false;
        out.append(indent + 2, ' ');
        if (object) out += Json(key).dump() + ": ";
        AppendIndented(item, out, indent + 2);
    }
    out += '\n';
    out.append(indent, ' ');
    out += object ? '}' : ']';
}

}  // namespace

Json SceneWriter::SceneToJson(const Scene& scene) {
    std::vector<const GameObject*> roots;
    for (const auto& root : scene.roots()) {
        // Roots already being destroyed get neither a path nor an entry.
        if (!root->IsDestroying()) roots.push_back(root.get());
    }
    TreeWriter writer(roots);
    Json objects = Json::array();
    for (const GameObject* root : roots)
        objects.push_back(writer.Write(*root));
    Json document = Json::object();
    document["objects"] = std::move(objects);
    return document;
}

Json SceneWriter::TemplateToJson(const GameObject& root) {
    // Paths start at this root, so a reference to an object outside its subtree finds no path.
    TreeWriter writer({&root});
    return writer.Write(root);
}

bool SceneWriter::Save(const Json& document, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string text;
    AppendIndented(document, text, 0);
    out << text << '\n';
    // Closing flushes the buffer, so the check below also catches a write that fails only then.
    out.close();
    if (!out) {
        Log::Error("{}: cannot be written", path);
        return false;
    }
    return true;
}

}  // namespace engine
