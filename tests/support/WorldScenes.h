#pragma once

#include <string>
#include <string_view>

#include "app/GameStart.h"
#include "flow/GameManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateRef.h"
#include "remote/AirGameVersionManager.h"
#include "platform/window/Links.h"
#include "services/Attribution.h"
#include "services/GameAnalyticsManager.h"
#include "services/InAppReview.h"
#include "services/Settings.h"
#include "services/VexloMax.h"
#include "services/VexloRemoteConfig.h"
#include "support/EngineFixture.h"
#include "ui/Haptics.h"
#include "ui/RatePopupHandler.h"

namespace testing_support {

// Static state of the game that outlives scenes, reset so each test starts as a fresh install.
inline void ResetGameStatics() {
    game::VexloRemoteConfig::Clear();
    game::Settings::Clear();
    game::GameAnalyticsManager::v_LevelsProgressions.clear();
    game::AirGameVersionManager::OnCache = false;
    game::AirGameVersionManager::GameVersion = 0;
    game::Haptics::Reset();
    game::InAppReview::Reset();
    game::VexloMax::Reset();
    game::Attribution::Clear();
    engine::AudioListener::SetVolume(1.0f);
    game::RatePopupHandler::isSessionSet = false;
    game::RatePopupHandler::scenesLoadedCount = 0;
    engine::ClearOpenedPages();
}

// A fresh install with the fixture world scenes on the real scene manager: Start, World1V1 to
// World8V1 at build indices 0 to 8 and the special world BossWorld (world 9) at 9. Each world
// holds the sequencer, the HUD, the level controller with five level roots (two enemy groups
// each, authored out of stop order) plus the replacement first and bonus levels, the switches
// and the hero with its hand points.
class WorldSceneFixture : public EngineFixture {
  protected:
    WorldSceneFixture() {
        ResetGameStatics();
        app::RegisterGameComponents(CONTENT_DIR);
    }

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
