/*
 * Registers the component types of the engine and the game's modules, then opens the scene a run
 * begins with. StartGame registers before it adds the SceneManager, and opens the scene last, once
 * settings, store values and remote values are seeded.
 */
#include "app/GameStart.h"

#include "daily/DailyComponents.h"
#include "enemies/EnemiesComponents.h"
#include "flow/FlowComponents.h"
#include "hero/HeroComponents.h"
#include "meta/MetaComponents.h"
#include "people/PeopleComponents.h"
#include "platform/Registration.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "props/PropsComponents.h"
#include "remote/RemoteComponents.h"
#include "services/ServicesComponents.h"
#include "ui/UiComponents.h"
#include "weapons/WeaponsComponents.h"
#include "webs/WebsComponents.h"

namespace app {

using engine::Log;

namespace {

// A position, not a name: reordering the build's scene list changes what a run without a scene
// name opens.
constexpr int kStartScene = 0;  // build index

std::string BuildSceneNames(const engine::SceneManager& scenes) {
    std::string names;
    // The separator stays empty while nothing is gathered yet, so scenes A and B give "A, B".
    for (const engine::BuildScene& scene : scenes.buildScenes())
        names += (names.empty() ? "" : ", ") + scene.name;
    return names;
}

}  // namespace

void RegisterGameComponents(const std::string& contentDirectory) {
    engine::RegisterEngineComponents(contentDirectory);
    game::RegisterFlowComponents();
    game::RegisterHeroComponents();
    game::RegisterWebsComponents();
    game::RegisterEnemiesComponents();
    game::RegisterWeaponsComponents();
    game::RegisterPeopleComponents();
    game::RegisterPropsComponents();
    game::RegisterUiComponents();
    game::RegisterMetaComponents();
    game::RegisterDailyComponents();
    game::RegisterRemoteComponents();
    game::RegisterServicesComponents();
}

bool OpenFirstScene(engine::Engine& engine, const std::string& scene) {
    engine::SceneManager* scenes = engine.GetSystem<engine::SceneManager>();
    if (!scenes) {
        Log::Error("No scene manager: no scene can be opened");
        return false;
    }
    // Without a name the game opens as a player's does: the start scene loads the saved world.
    if (scene.empty()) return scenes->LoadScene(kStartScene) != nullptr;
    // Looked up before loading so that a mistyped name is answered with the valid ones.
    // PlayingRun::Start repeats this lookup after a false result to return kUsageError instead of
    // 1.
    if (!scenes->FindBuildScene(scene)) {
        Log::Error("--scene {}: no such scene; the build's scenes are: {}", scene,
                   BuildSceneNames(*scenes));
        return false;
    }
    return scenes->LoadScene(scene) != nullptr;
}

}  // namespace app
