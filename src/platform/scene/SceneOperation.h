#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Scene.h"

namespace engine {

struct SceneDocument;

// A scene load or unload under way. An asynchronous load reads and parses its file on a worker
// thread (0.1 while it does), then is ready (0.9); it stays below 1 until the scene is activated
// at the end of a frame, which waits while `allowSceneActivation` is false.
class SceneOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // The loaded scene once done, while it stays loaded; nullptr otherwise.
    Scene* scene() const;

    bool allowSceneActivation = true;
    // Called once, when the operation is done.
    std::function<void(SceneOperation&)> completed;

  private:
    friend class SceneManager;
    enum class Stage { Read, Reading, Ready, Activating, Done };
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
};

}  // namespace engine
