#include "platform/scene/SceneOperation.h"

#include "platform/core/Engine.h"
#include "platform/scene/SceneDocument.h"

namespace engine {

Scene* SceneOperation::scene() const {
    for (const auto& loaded : engine_.scenes()) {
        if (loaded.get() == scene_ && loaded->isLoaded()) return scene_;
    }
    return nullptr;
}

void SceneOperation::Finish(Scene* scene) {
    scene_ = scene;
    stage_ = Stage::Done;
    progress_ = 1.0f;
    done_ = true;
    document_.reset();
    if (completed) completed(*this);
}

}  // namespace engine
