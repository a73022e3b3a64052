#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"

namespace engine {

class SceneBuild;
struct SceneDocument;

// A scene load or unload under way. An asynchronous load reads and parses its file on a worker
// thread (0.1 while it does), then is ready (0.9); it stays below 1 until the scene is activated,
// which waits while `allowSceneActivation` is false and then takes a share of a few frames' ends:
// the objects are built, then created. It is done once the whole scene is live.
class SceneOperation {
  public:
    SceneOperation();
    ~SceneOperation();

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // The loaded scene once done, while it stays loaded; nullptr otherwise.
    Scene* scene() const;

    bool allowSceneActivation = true;
    // An additive load leaves the active scene as it was, unless this is set: then the loaded
    // scene becomes the active one before its objects are created, so what they make at the root
    // from their first frame lives with them, not with a scene about to go.
    bool becomesActive = false;
    // Called once, when the operation is done.
    std::function<void(SceneOperation&)> completed;

  private:
    friend class SceneManager;
    // Activating: at the end of this frame, at once. Building, Replacing (the scenes a single
    // load replaces are destroyed) and Creating: a share at the end of each frame.
    enum class Stage { Read, Reading, Ready, Activating, Building, Replacing, Creating, Done };
    struct ReadResult {
        std::shared_ptr<const SceneDocument> document;
        std::string error;
    };

    void Finish(Scene* scene);

    Stage stage_ = Stage::Read;
    float progress_ = 0.0f;
    bool done_ = false;
    Handle<Scene> scene_;
    int buildIndex_ = -1;
    std::string name_;
    bool additive_ = false;
    std::future<ReadResult> reading_;
    std::shared_ptr<const SceneDocument> document_;
    // A load over frames: the scene being activated, the scenes it replaces, what builds it and
    // what creates it.
    Handle<Scene> activating_;
    std::vector<Handle<Scene>> outgoing_;
    std::unique_ptr<SceneBuild> build_;
    std::unique_ptr<Engine::HeldCreation> creation_;
};

}  // namespace engine
