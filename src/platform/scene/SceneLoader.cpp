#include "platform/scene/SceneLoader.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/file/FileReading.h"
#include "platform/log/Log.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ObjectPaths.h"
#include "platform/scene/SceneDocument.h"

namespace engine {

namespace {

// A template may name other templates, but never itself through any chain.
constexpr int kMaxTemplateDepth = 16;
// What one load may build: objects nested so deep (templates included), objects in all, and
// instances of one template. Files are outside input; these keep a bad one from exhausting the
// stack or the memory (eight templates of eight copies of the next would be 8^8 objects).
constexpr int kMaxObjectDepth = 64;
constexpr int kMaxObjectsPerLoad = 100'000;
constexpr int kMaxBuildsPerTemplate = 2'000;

// Paths written inside a template's own file start at the template's root; while its instance is
// built they are read as paths below `instancePath` of the file being built.
struct TemplateScope {
    std::string rootName;
    std::string instancePath;
    std::string file;
};

using Element = simdjson::dom::element;

struct PendingFields {
    Component* component;
    const ComponentType* type;
    Element fields;
    const std::string* objectPath;
    const TemplateScope* scope;
};

std::string_view Text(Element value) {
    return value.get_string().value_unsafe();
}

// The keys and values of an object, the items of a list (the element is known to be one).
simdjson::dom::object Fields(Element value) {
    return value.get_object().value_unsafe();
}

simdjson::dom::array Items(Element value) {
    return value.get_array().value_unsafe();
}

// Values of the common kinds read straight from the parsed file, as their field codecs would
// read them, when they plainly are of that kind: a file's names, flags and transforms, without
// a Json value in between. Anything else goes to the codec, which reports what is wrong.
template <class T>
bool ReadPlain(Element, T&) {
    return false;
}

bool ReadPlain(Element value, std::string& out) {
    if (!value.is_string()) return false;
    out = Text(value);
    return true;
}

bool ReadPlain(Element value, bool& out) {
    if (!value.is_bool()) return false;
    out = value.get_bool().value_unsafe();
    return true;
}

bool ReadPlain(Element value, int& out) {
    if (!value.is_int64()) return false;
    const int64_t number = value.get_int64().value_unsafe();
    if (number < INT_MIN || number > INT_MAX) return false;
    out = static_cast<int>(number);
    return true;
}

// A list of `count` finite numbers within a float's range.
bool ReadFloats(Element value, float* out, std::size_t count) {
    if (!value.is_array()) return false;
    const simdjson::dom::array items = Items(value);
    if (items.size() != count) return false;
    for (Element item : items) {
        double number = 0.0;
        float single = 0.0f;
        switch (item.type()) {
            case simdjson::dom::element_type::INT64: {
                const int64_t whole = item.get_int64().value_unsafe();
                number = static_cast<double>(whole);
                single = static_cast<float>(whole);
                break;
            }
            case simdjson::dom::element_type::DOUBLE:
                number = item.get_double().value_unsafe();
                single = static_cast<float>(number);
                break;
            default:
                return false;
        }
        if (!FitsFloat(number)) return false;
        *out++ = single;
    }
    return true;
}

bool ReadPlain(Element value, glm::vec3& out) {
    glm::vec3 read;
    if (!ReadFloats(value, &read[0], 3)) return false;
    out = read;
    return true;
}

// Euler angles in degrees, or a quaternion [x, y, z, w].
bool ReadPlain(Element value, glm::quat& out) {
    glm::vec4 read;
    if (ReadFloats(value, &read[0], 3)) {
        out = Transform::QuatFromEuler(glm::vec3(read));
        return true;
    }
    if (!ReadFloats(value, &read[0], 4)) return false;
    out = glm::normalize(glm::quat(read.w, read.x, read.y, read.z));
    return true;
}

// The values of the keys an object may have, found in one pass over it (the last of a repeated
// key wins), and the keys it may not have.
template <std::size_t N>
struct Keys {
    std::array<std::optional<Element>, N> values{};
    std::vector<std::string_view> unknown;

    const std::optional<Element>& operator[](std::size_t index) const { return values[index]; }
};

template <std::size_t N>
Keys<N> ReadKeys(Element object, const std::array<std::string_view, N>& names) {
    Keys<N> keys;
    for (const auto& [key, value] : Fields(object)) {
        const auto known = std::ranges::find(names, key);
        if (known == names.end()) {
            keys.unknown.push_back(key);
        } else {
            keys.values[static_cast<std::size_t>(known - names.begin())] = value;
        }
    }
    return keys;
}

enum EntryKey : std::size_t {
    kName,
    kTemplate,
    kTag,
    kLayer,
    kActive,
    kTransform,
    kComponents,
    kChildren
};
constexpr std::array<std::string_view, 8> kEntryKeys = {
    "name", "template", "tag", "layer", "active", "transform", "components", "children"};
using EntryKeys = Keys<kEntryKeys.size()>;

enum TransformKey : std::size_t { kPosition, kRotation, kScale };
constexpr std::array<std::string_view, 3> kTransformKeys = {"position", "rotation", "scale"};

enum ComponentKey : std::size_t { kType, kEnabled, kFields };
constexpr std::array<std::string_view, 3> kComponentKeys = {"type", "enabled", "fields"};

// Builds one file's objects in two passes: first every object and component, so references may
// point forwards, then every field.
class TreeBuilder final : public ContentFieldContext {
  public:
    TreeBuilder(ContentLibrary& content, std::string file, Scene& scene)
        : content_(content), file_(std::move(file)), scene_(scene) {}

    GameObject* Build(Element entry, GameObject* parent, const std::string& parentPath,
                      const TemplateScope* scope, int depth);
    // Reads the fields of the components waiting for them, until those of `objects` objects
    // are read; answers whether every one has been.
    bool ReadFields(std::size_t objects = SIZE_MAX);
    int objectsBuilt() const { return objectsBuilt_; }
    void FileError(std::string_view message) { Log::Error("{}: {}", file_, message); }

    // Faults that lie in a template name the template's file and the instance's path.
    void Error(std::string_view message) override {
        const std::string_view path =
            objectPath_.empty() ? std::string_view("(file)") : objectPath_;
        const std::string where = where_.detail.empty()
                                      ? std::string(where_.part)
                                      : fmt::format("{}.{}", where_.part, where_.detail);
        if (scope_) {
            Log::Error("{} (in {}): {}: {}: {}", scope_->file, file_, path, where, message);
        } else {
            Log::Error("{}: {}: {}: {}", file_, path, where, message);
        }
    }
    GameObject* FindObject(std::string_view path) override;
    std::optional<std::string> PathOf(const GameObject&) override { return std::nullopt; }
    ContentLibrary& content() override { return content_; }

  private:
    // Where in the file a fault would lie: "part" or "part.detail" (a component type and its
    // field, say). Views of the file, the registry and kept paths, so setting them for every
    // object and field copies nothing; the message is put together only for a fault.
    struct Where {
        std::string_view part, detail;
    };
    void At(std::string_view objectPath, std::string_view part, std::string_view detail = {}) {
        objectPath_ = objectPath;
        where_ = {part, detail};
    }
    // One template under construction: its file, its root's keys and the name its paths start
    // with.
    struct TemplateLayer {
        std::shared_ptr<const SceneDocument> document;
        EntryKeys keys;
        std::string rootName;
    };
    // The template an entry names, checked against self-inclusion, the nesting depth and the
    // build budget; none (the fault logged) when it cannot be built.
    std::shared_ptr<const SceneDocument> OpenTemplate(Element named, const std::string& parentPath,
                                                      int depth);
    // Unknown keys of an object, reported as `part`.key (or key alone).
    void ReportUnknownKeys(const std::vector<std::string_view>& keys, std::string_view part);
    void ApplyProperties(const EntryKeys& entry, GameObject& object, const std::string& path);
    void ApplyTransform(Element transform, GameObject& object);
    // Components of an entry. On a template's instance, a type the template already put on the
    // object is not added again: the entry's fields override the template's.
    void AddComponents(const std::optional<Element>& list, GameObject& object,
                       const std::string& path, const TemplateScope* scope, bool overrideTemplate);
    void AddChildren(const std::optional<Element>& children, GameObject& object,
                     const std::string& path, const TemplateScope* scope, int depth);
    // A property's value, when present, read as a field of type T named `key`.
    template <class T>
    bool ReadProperty(const std::optional<Element>& value, std::string_view key, T& out) {
        if (!value) return false;
        if (ReadPlain(*value, out)) return true;
        where_ = {key, {}};
        return FieldCodec<T>::Read(ToJson(*value), out, *this);
    }

    ContentLibrary& content_;
    std::string file_;
    Scene& scene_;
    ObjectPaths<GameObject> objects_;
    std::vector<PendingFields> pending_;
    std::size_t fieldsRead_ = 0;
    std::deque<TemplateScope> scopes_;
    std::string_view objectPath_;
    Where where_;
    // The template whose content is being built or read, if any.
    const TemplateScope* scope_ = nullptr;
    // Names of the templates being built, outermost first.
    std::vector<std::string> expanding_;
    int objectDepth_ = 0;
    int objectsBuilt_ = 0;
    bool budgetSpent_ = false;
    std::map<std::string, int, std::less<>> templateBuilds_;
};

GameObject* TreeBuilder::Build(Element entry, GameObject* parent, const std::string& parentPath,
                               const TemplateScope* scope, int depth) {
    if (budgetSpent_) return nullptr;
    if (objectsBuilt_ >= kMaxObjectsPerLoad) {
        budgetSpent_ = true;
        FileError(
            fmt::format("builds more than {} objects; the rest is left out", kMaxObjectsPerLoad));
        return nullptr;
    }
    if (objectDepth_ >= kMaxObjectDepth) {
        At(parentPath, "children");
        Error(fmt::format("objects nest deeper than {} levels; the deeper ones are left out",
                          kMaxObjectDepth));
        return nullptr;
    }
    if (!entry.is_object()) {
        At(parentPath, "object");
        Error("expected an object");
        return nullptr;
    }
    const EntryKeys keys = ReadKeys(entry, kEntryKeys);
    // The entry's template, then the template that one's root is an instance of, and so on:
    // built from the innermost out, each over the one it is an instance of.
    std::vector<TemplateLayer> bases;
    const auto unwind = [this, &bases] { expanding_.resize(expanding_.size() - bases.size()); };
    for (const std::optional<Element>* named = &keys[kTemplate]; *named;
         named = &bases.back().keys[kTemplate]) {
        std::shared_ptr<const SceneDocument> base =
            OpenTemplate(**named, parentPath, depth + static_cast<int>(bases.size()));
        if (!base) {
            unwind();
            return nullptr;
        }
        expanding_.push_back(std::string(Text(**named)));
        const EntryKeys baseKeys = ReadKeys(base->root(), kEntryKeys);
        bases.push_back({std::move(base), baseKeys, "GameObject"});
        At(parentPath, "name");
        ReadProperty(baseKeys[kName], "name", bases.back().rootName);
    }

    std::string name = bases.empty() ? "GameObject" : bases.front().rootName;
    At(parentPath, "name");
    ReadProperty(keys[kName], "name", name);
    GameObject& object = scene_.CreateObject(std::move(name), parent);
    const std::string& path = objects_.Add(parentPath, object.name(), &object);
    ++objectsBuilt_;
    ++objectDepth_;

    for (std::size_t layer = bases.size(); layer-- > 0;) {
        const TemplateLayer& base = bases[layer];
        const TemplateScope& own =
            scopes_.emplace_back(TemplateScope{base.rootName, path, base.document->file});
        scope_ = &own;
        ApplyProperties(base.keys, object, path);
        AddComponents(base.keys[kComponents], object, path, &own, layer + 1 < bases.size());
        AddChildren(base.keys[kChildren], object, path, &own, depth + static_cast<int>(layer) + 1);
        expanding_.pop_back();
        scope_ = scope;
    }
    ApplyProperties(keys, object, path);
    AddComponents(keys[kComponents], object, path, scope, !bases.empty());
    AddChildren(keys[kChildren], object, path, scope, depth);
    --objectDepth_;
    return &object;
}

std::shared_ptr<const SceneDocument> TreeBuilder::OpenTemplate(Element named,
                                                               const std::string& parentPath,
                                                               int depth) {
    At(parentPath, "template");
    if (!named.is_string()) {
        Error("expected a template name");
        return nullptr;
    }
    const std::string templateName(Text(named));
    if (std::ranges::find(expanding_, templateName) != expanding_.end()) {
        // Caught here, not by the depth limit: a template holding itself twice would double at
        // every level before reaching it.
        Error(fmt::format("template \"{}\" includes itself", templateName));
        return nullptr;
    }
    if (depth >= kMaxTemplateDepth) {
        Error(fmt::format("templates nest deeper than {}", kMaxTemplateDepth));
        return nullptr;
    }
    if (int& builds = templateBuilds_[templateName]; ++builds > kMaxBuildsPerTemplate) {
        if (builds == kMaxBuildsPerTemplate + 1) {
            Error(
                fmt::format("template \"{}\" is built more than {} times in one load; the rest "
                            "are left out",
                            templateName, kMaxBuildsPerTemplate));
        }
        return nullptr;
    }
    std::string error;
    std::shared_ptr<const SceneDocument> base = content_.Template(templateName, error);
    if (!base) Error(error);
    return base;
}

void TreeBuilder::ReportUnknownKeys(const std::vector<std::string_view>& keys,
                                    std::string_view part) {
    for (std::string_view key : keys) {
        where_ = part.empty() ? Where{key, {}} : Where{part, key};
        Error("unknown key");
    }
}

void TreeBuilder::ApplyProperties(const EntryKeys& entry, GameObject& object,
                                  const std::string& path) {
    objectPath_ = path;
    ReportUnknownKeys(entry.unknown, "");
    std::string tag;
    if (ReadProperty(entry[kTag], "tag", tag)) object.SetTag(std::move(tag));
    int layer = 0;
    if (ReadProperty(entry[kLayer], "layer", layer)) {
        if (layer < 0 || layer > 31) {
            Error("expected a layer from 0 to 31");
        } else {
            object.SetLayer(layer);
        }
    }
    bool active = true;
    if (ReadProperty(entry[kActive], "active", active)) object.SetActive(active);
    if (entry[kTransform]) ApplyTransform(*entry[kTransform], object);
}

void TreeBuilder::ApplyTransform(Element transform, GameObject& object) {
    where_ = {"transform", {}};
    if (!transform.is_object()) {
        Error("expected { \"position\", \"rotation\", \"scale\" }");
        return;
    }
    const auto keys = ReadKeys(transform, kTransformKeys);
    ReportUnknownKeys(keys.unknown, "transform");
    glm::vec3 position{0.0f}, scale{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    if (ReadProperty(keys[kPosition], "position", position)) {
        object.transform().SetLocalPosition(position);
    }
    if (ReadProperty(keys[kRotation], "rotation", rotation)) {
        object.transform().SetLocalRotation(rotation);
    }
    if (ReadProperty(keys[kScale], "scale", scale)) object.transform().SetLocalScale(scale);
}

void TreeBuilder::AddComponents(const std::optional<Element>& list, GameObject& object,
                                const std::string& path, const TemplateScope* scope,
                                bool overrideTemplate) {
    if (!list) return;
    At(path, "components");
    if (!list->is_array()) {
        Error("expected a list");
        return;
    }
    for (Element item : Items(*list)) {
        At(path, "components");
        const auto keys =
            item.is_object() ? ReadKeys(item, kComponentKeys) : Keys<kComponentKeys.size()>{};
        const std::optional<Element>& typeName = keys[kType];
        if (!typeName || !typeName->is_string()) {
            Error("expected { \"type\": name, \"fields\": { ... } }");
            continue;
        }
        const std::string_view name = Text(*typeName);
        where_ = {name, {}};
        const ComponentType* type = ComponentRegistry::Global().Find(name);
        if (!type) {
            Error("unknown component type");
            continue;
        }
        ReportUnknownKeys(keys.unknown, name);
        Component* component = nullptr;
        if (overrideTemplate) {
            for (const auto& existing : object.components()) {
                if (std::type_index(typeid(*existing)) == type->type()) component = existing.get();
            }
        }
        if (!component) component = &type->AddTo(object);
        bool enabled = true;
        if (ReadProperty(keys[kEnabled], "enabled", enabled)) component->SetEnabled(enabled);
        if (const std::optional<Element>& fields = keys[kFields]) {
            where_ = {name, "fields"};
            if (fields->is_object()) {
                pending_.push_back({component, type, *fields, &path, scope});
            } else {
                Error("expected { field: value, ... }");
            }
        }
    }
}

void TreeBuilder::AddChildren(const std::optional<Element>& children, GameObject& object,
                              const std::string& path, const TemplateScope* scope, int depth) {
    if (!children) return;
    if (!children->is_array()) {
        At(path, "children");
        Error("expected a list");
        return;
    }
    for (Element child : Items(*children))
        Build(child, &object, path, scope, depth);
}

bool TreeBuilder::ReadFields(std::size_t objects) {
    const std::string* object = nullptr;
    for (; fieldsRead_ < pending_.size(); ++fieldsRead_) {
        const PendingFields& pending = pending_[fieldsRead_];
        if (pending.objectPath != object) {
            if (objects-- == 0) break;
            object = pending.objectPath;
        }
        scope_ = pending.scope;
        for (const auto& [key, value] : Fields(pending.fields)) {
            At(*pending.objectPath, pending.type->name(), key);
            if (const ComponentField* field = pending.type->FindField(key)) {
                field->read(*pending.component, ToJson(value), *this);
            } else {
                Error("unknown field");
            }
        }
    }
    scope_ = nullptr;
    return fieldsRead_ == pending_.size();
}

GameObject* TreeBuilder::FindObject(std::string_view path) {
    if (!scope_) return objects_.Find(path);
    // Inside a template, paths start at its root and never leave it.
    const std::string_view root = path.substr(0, path.find('/'));
    if (root != scope_->rootName) return nullptr;
    return objects_.Find(scope_->instancePath + std::string(path.substr(root.size())));
}

// The list of root objects of a scene file, or nothing after an error.
std::optional<simdjson::dom::array> SceneObjects(const SceneDocument& document,
                                                 TreeBuilder& builder) {
    const Element root = document.root();
    const std::optional<Element> objects =
        root.is_object() ? ReadKeys(root, std::array<std::string_view, 1>{"objects"})[0]
                         : std::nullopt;
    if (!objects || !objects->is_array()) {
        builder.FileError("expected { \"objects\": [ ... ] }");
        return std::nullopt;
    }
    return Items(*objects);
}

// Builds whole roots, then reads fields, a share per call. The document stays with it: what
// waits to be read points into the parsed file.
class SceneBuildOverFrames final : public SceneBuild {
  public:
    SceneBuildOverFrames(ContentLibrary& content, std::shared_ptr<const SceneDocument> document,
                         Scene& scene, Engine::HeldCreation& creation)
        : document_(std::move(document)),
          creation_(creation),
          builder_(content, document_->file, scene) {
        if (const auto objects = SceneObjects(*document_, builder_)) {
            next_ = objects->begin();
            end_ = objects->end();
        }
    }

    bool Continue(std::size_t objects) override {
        Engine::HeldCreation::Building building(creation_);
        if (next_ == end_) return builder_.ReadFields(objects);
        const int until = builder_.objectsBuilt() + static_cast<int>(objects);
        while (next_ != end_ && builder_.objectsBuilt() < until) {
            builder_.Build(*next_, nullptr, "", nullptr, 0);
            ++next_;
        }
        return false;
    }

  private:
    std::shared_ptr<const SceneDocument> document_;
    Engine::HeldCreation& creation_;
    TreeBuilder builder_;
    simdjson::dom::array::iterator next_, end_;
};

}  // namespace

void SceneLoader::LoadScene(const SceneDocument& document, Scene& scene) {
    Engine::CreationBatch batch(scene.engine());
    TreeBuilder builder(content_, document.file, scene);
    const auto objects = SceneObjects(document, builder);
    if (!objects) return;
    for (Element entry : *objects)
        builder.Build(entry, nullptr, "", nullptr, 0);
    builder.ReadFields();
}

std::unique_ptr<SceneBuild> SceneLoader::BuildOverFrames(
    std::shared_ptr<const SceneDocument> document, Scene& scene, Engine::HeldCreation& creation) {
    return std::make_unique<SceneBuildOverFrames>(content_, std::move(document), scene, creation);
}

GameObject* SceneLoader::LoadTemplate(const SceneDocument& document, Scene& scene,
                                      GameObject* parent) {
    Engine::CreationBatch batch(scene.engine());
    TreeBuilder builder(content_, document.file, scene);
    GameObject* root = builder.Build(document.root(), parent, "", nullptr, 0);
    builder.ReadFields();
    return root;
}

}  // namespace engine
