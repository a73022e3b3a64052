#pragma once

#include <string>
#include <string_view>

#include "app/GameStart.h"
#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateRef.h"
#include "support/EngineFixture.h"

namespace testing_support {

// A fresh install with the fixture world scenes on the real scene manager: Start, World1V1 to
// World8V1 at build indices 0 to 8 and the special world BossWorld (world 9) at 9. Each world
// holds the sequencer, the HUD, the level controller with five level roots (two enemy groups
// each, authored out of stop order) plus the replacement first and bonus levels, the switches
// and the hero with its hand points.
class WorldSceneFixture : public EngineFixture {
  protected:
    WorldSceneFixture() { app::RegisterGameComponents(CONTENT_DIR); }

    // Loads the scene now (it is created at the end of this frame) and runs its first frame.
    template <class Scene>
    game::GameManager& Open(const Scene& scene) {
        scenes.LoadScene(scene);
        engine.Step();
        engine.Step();
        return *game::GameManager::Instance;
    }
    // Runs frames until a new level controller has been created (loads over frames included)
    // and answers its scene's name, or "" when none came.
    std::string AwaitNextScene() {
        const engine::Handle<game::GameManager> before = game::GameManager::Instance;
        auto arrived = [&] {
            return game::GameManager::Instance && game::GameManager::Instance != before;
        };
        for (int frame = 0; frame < 300 && !arrived(); ++frame) {
            engine.Step();
            scenes.WaitForReads();
        }
        return arrived() ? game::GameManager::Instance->gameObject().scene().name() : "";
    }
    engine::TemplateRef Template(const std::string& name) {
        std::string error;
        return engine::TemplateRef(name, scenes.content().Template(name, error));
    }

    engine::SceneManager& scenes =
        engine.AddSystem<engine::SceneManager>(engine, WORLD_FIXTURES_DIR);
};

}  // namespace testing_support
