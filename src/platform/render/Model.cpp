/*
 * Turns JSON text into a Model, and a Model into scene objects. Parse checks the document and
 * passes each entry of "parts" to ReadPart, which builds one Part through the small field readers.
 * Those readers leave a default in place when a key is absent, so only a present but malformed
 * number field counts as an error. The first bad entry fails the whole parse, so a caller gets a
 * complete model or none. Instantiate hands the parts' material pointers on to the renderers,
 * which is how instances come to share them.
 */
#include "platform/render/Model.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/file/FileReading.h"
#include "platform/log/Log.h"
#include "platform/render/MeshRenderer.h"

namespace engine {
namespace {

using nlohmann::json;

// Reads an array of `count` numbers at `key`, leaving `out` as it is when the key is absent.
template <std::size_t N>
bool ReadNumbers(const json& object, const char* key, float (&out)[N]) {
    if (!object.contains(key)) return true;
    const json& value = object[key];
    if (!value.is_array() || value.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        // The range is checked as a double before narrowing to float. Elements ahead of a bad one
        // are already stored by then, so after false the array may be half new; callers drop it.
        if (!value[i].is_number() || !FitsFloat(value[i].get<double>())) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

// A text field, or the fallback when it is absent or not text.
std::string TextOr(const json& object, const char* key, std::string fallback) {
    // A value of the wrong type is not an error here: a model with "name": 5 is simply called by
    // its fallback.
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : fallback;
}

bool ReadVector(const json& object, const char* key, glm::vec3& out) {
    // Starting from the current values means an absent key writes the same numbers back, so a part
    // without "scale" keeps 1, 1, 1.
    float numbers[3] = {out.x, out.y, out.z};
    if (!ReadNumbers(object, key, numbers)) return false;
    out = {numbers[0], numbers[1], numbers[2]};
    return true;
}

std::optional<Model::Part> ReadPart(const json& entry, std::string& problem) {
    Model::Part part;
    if (!entry.is_object() || !entry.contains("primitive") || !entry["primitive"].is_string()) {
        problem = "a part without a primitive";
        return std::nullopt;
    }
    const std::string primitive = entry["primitive"].get<std::string>();
    const auto type = PrimitiveTypeFromName(primitive);
    if (!type) {
        problem = "unknown primitive \"" + primitive + "\"";
        return std::nullopt;
    }
    part.primitive = *type;
    // The name is settled before the vectors are read because their error message quotes it.
    part.name = TextOr(entry, "name", primitive);
    float color[4] = {1, 1, 1, 1};
    if (!ReadVector(entry, "position", part.position) ||
        !ReadVector(entry, "rotation", part.rotation) || !ReadVector(entry, "scale", part.scale) ||
        !ReadNumbers(entry, "color", color)) {
        problem = "part \"" + part.name + "\" has a malformed vector or colour";
        return std::nullopt;
    }
    part.material =
        std::make_shared<Material>(Color{color[0], color[1], color[2], color[3]}, part.name);
    return part;
}

}  // namespace

std::optional<Model> Model::Parse(std::string_view text) {
    std::string error;
    const std::optional<json> parsed = ParseJson<json>(text, error);
    if (!parsed || !parsed->is_object()) {
        Log::Error("Model: {}", parsed ? "not a JSON object" : error);
        return std::nullopt;
    }
    const json& document = *parsed;
    Model model;
    model.name = TextOr(document, "name", "Model");
    // An empty list passes: the model then has no parts and instantiates as a lone root.
    if (!document.contains("parts") || !document["parts"].is_array()) {
        Log::Error("Model \"{}\": no list of parts", model.name);
        return std::nullopt;
    }
    for (const json& entry : document["parts"]) {
        std::string problem;
        std::optional<Part> part = ReadPart(entry, problem);
        if (!part) {
            Log::Error("Model \"{}\": {}", model.name, problem);
            return std::nullopt;
        }
        model.parts.push_back(std::move(*part));
    }
    return model;
}

GameObject& Model::Instantiate(Scene& scene, GameObject* parent) const {
    GameObject& root = scene.CreateObject(name, parent);
    for (const Part& part : parts) {
        GameObject& object = scene.CreateObject(part.name, &root);
        // These are local values, relative to the root, so moving the root carries the whole model
        // along.
        object.transform().SetLocalPosition(part.position);
        object.transform().SetLocalEulerAngles(part.rotation);
        object.transform().SetLocalScale(part.scale);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetPrimitive(part.primitive);
        renderer.SetMaterial(part.material);
    }
    return root;
}

}  // namespace engine
