/*
 * Ends a load or unload and answers for its scene, looked up through a handle on each call.
 */
#include "platform/scene/SceneOperation.h"

#include "platform/scene/SceneDocument.h"
#include "platform/scene/SceneLoader.h"

namespace engine {

SceneOperation::SceneOperation() = default;

SceneOperation::~SceneOperation() = default;

Scene* SceneOperation::scene() const {
    Scene* scene = scene_.Get();
    return scene && scene->isLoaded() ? scene : nullptr;
}

void SceneOperation::Finish(Scene* scene) {
    scene_ = scene;
    stage_ = Stage::Done;
    progress_ = 1.0f;
    done_ = true;
    document_.reset();
    // Runs last, so the callback sees a finished operation.
    if (completed) completed(*this);
}

}  // namespace engine
