#pragma once

#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"

namespace game {

// What the game asks of scene loading: the build's scene list, and loads that replace every
// loaded scene at the end of the frame (store writes made after the request in the same step
// land before the next scene is created). The scene manager implements it as an engine system.
class SceneLoader : public engine::EngineSystem {
  public:
    static SceneLoader* Of(const engine::Engine& engine) { return engine.GetSystem<SceneLoader>(); }

    virtual int sceneCountInBuildSettings() const = 0;
    // The scene's name without folder or extension; empty for an index outside the list.
    virtual std::string GetSceneNameByBuildIndex(int buildIndex) const = 0;
    virtual void LoadScene(int buildIndex) = 0;
    virtual void LoadScene(std::string_view name) = 0;
    // Loads over several frames; the current scenes stay until the new one is ready.
    virtual void LoadSceneAsync(std::string_view name) = 0;
};

}  // namespace game
