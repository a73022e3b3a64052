#pragma once

#include <string_view>

namespace engine {

class ContentLibrary;
class GameObject;
class Scene;
struct SceneDocument;

// Builds objects from parsed scene and template files. Everything a call builds is created in one
// creation batch: every field is set, then every OnCreate runs, before any OnStart. A fault in the
// data is logged with the file, the object path and the field, and the rest is built.
class SceneLoader {
  public:
    explicit SceneLoader(ContentLibrary& content) : content_(content) {}

    // A scene file: { "objects": [ ... ] }, built as roots of `scene`.
    void LoadScene(const SceneDocument& document, Scene& scene);
    // A template file (one object), built under `parent` or as a root of `scene`. Returns its
    // root, or nullptr when the file holds no usable object.
    GameObject* LoadTemplate(const SceneDocument& document, Scene& scene, GameObject* parent);

  private:
    ContentLibrary& content_;
};

}  // namespace engine
