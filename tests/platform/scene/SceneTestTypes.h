#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/scene/AssetRef.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateRef.h"
#include "support/EngineFixture.h"

namespace scene_test {

using engine::Color;
using engine::GameObject;
using engine::Handle;

enum class Kind { Grunt, Boss, Decoy };

// A value type the scene module knows nothing of, with its codec next to it, as another module
// (animation curves, say) would add one.
struct Ramp {
    float from = 0.0f;
    float to = 1.0f;
};

struct Material {
    std::string name;
};

// Every OnCreate and OnStart of the components below, in order, as "object:hook".
inline std::vector<std::string> journal;

class Mover : public engine::Component {
  public:
    float speed = 1.0f;
    float speedAtCreate = -1.0f;

  protected:
    void OnCreate() override {
        speedAtCreate = speed;
        journal.push_back(gameObject().name() + ":create");
    }
    void OnStart() override { journal.push_back(gameObject().name() + ":start"); }
};

class Aim : public engine::Component {
  public:
    Handle<Mover> owner;
    Handle<GameObject> muzzle;
};

// Reads a store key at creation, so tests see which writes came before it.
class Probe : public engine::Component {
  public:
    int levelAtCreate = -1;

  protected:
    void OnCreate() override;
    void OnStart() override { journal.push_back(gameObject().name() + ":start"); }
};

class Everything : public engine::Component {
  public:
    int count = 0;
    float ratio = 0.0f;
    bool flag = false;
    std::string label;
    glm::vec2 v2{0.0f};
    glm::vec3 v3{0.0f};
    glm::vec4 v4{0.0f};
    glm::quat euler{1, 0, 0, 0};
    glm::quat quaternion{1, 0, 0, 0};
    Color tint;
    Color hexTint;
    engine::LayerMask mask;
    Kind kind = Kind::Grunt;
    Kind kindNumber = Kind::Grunt;
    std::vector<int> numbers;
    std::vector<std::string> words;
    Handle<GameObject> target;
    std::vector<Handle<GameObject>> targets;
    Handle<Mover> mover;
    engine::TemplateRef spawn;
    engine::AssetRef<Material> material;
    Ramp ramp;
};

// Registers the types above once per process, and a material kind that knows only "Steel".
void RegisterTestTypes();

// A headless engine with a scene manager on the fixture content folder.
class SceneFixture : public testing_support::EngineFixture {
  protected:
    SceneFixture();

    // Whether some logged error contains every one of the parts.
    bool Logged(std::initializer_list<std::string_view> parts) const;

    engine::SceneManager& scenes;
};

}  // namespace scene_test

template <>
struct engine::FieldCodec<scene_test::Ramp> {
    static bool Read(const Json& in, scene_test::Ramp& out, FieldContext& context) {
        if (!in.is_object() || !in.value("from", Json()).is_number() ||
            !in.value("to", Json()).is_number()) {
            context.Error("expected { \"from\": number, \"to\": number }");
            return false;
        }
        out = {in["from"].get<float>(), in["to"].get<float>()};
        return true;
    }
    static void Write(Json& out, const scene_test::Ramp& value, FieldContext&) {
        out = {{"from", value.from}, {"to", value.to}};
    }
};
