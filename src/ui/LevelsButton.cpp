/*
 * Loads a scene by build index; an index outside the build, or a missing scene manager, logs an
 * error and leaves the current scene.
 */
#include "ui/LevelsButton.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

namespace game {

void LevelsButton::Level(int level) {
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!scenes || level < 0 || level >= scenes->sceneCountInBuildSettings()) {
        engine::Log::Error("levels button: no scene {} in the build", level);
        return;
    }
    scenes->LoadScene(level);
}

}  // namespace game
