#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/core/Engine.h"

namespace engine {

class ContentLibrary;
class GameObject;
class Scene;
struct SceneDocument;

// A scene file being built a share at a time (a load over frames): its root objects, then
// their fields. What it builds waits for its held creation.
class SceneBuild {
  public:
    virtual ~SceneBuild() = default;
    // Builds whole roots until `objects` more objects are built or, once all are, reads the
    // fields of that many objects; true once every field is read.
    virtual bool Continue(std::size_t objects) = 0;
};

// Builds objects from parsed scene and template files. Everything a call builds is created in one
// creation batch (or, built over frames, by one held creation): every field is set, then every
// OnCreate runs, before any OnStart. A fault in the data is logged with the file, the object path
// and the field, and the rest is built.
class SceneLoader {
  public:
    explicit SceneLoader(ContentLibrary& content) : content_(content) {}

    // A scene file: { "objects": [ ... ] }, built as roots of `scene`.
    void LoadScene(const SceneDocument& document, Scene& scene);
    // A template file (one object), built under `parent` or as a root of `scene`. Returns its
    // root, or nullptr when the file holds no usable object.
    GameObject* LoadTemplate(const SceneDocument& document, Scene& scene, GameObject* parent);
    // A scene file built over frames into `scene`, its objects held by `creation`.
    std::unique_ptr<SceneBuild> BuildOverFrames(std::shared_ptr<const SceneDocument> document,
                                                Scene& scene, Engine::HeldCreation& creation);

  private:
    ContentLibrary& content_;
};

}  // namespace engine
