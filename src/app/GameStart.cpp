#include "app/GameStart.h"

#include "enemies/EnemiesComponents.h"
#include "flow/FlowComponents.h"
#include "hero/HeroComponents.h"
#include "meta/MetaComponents.h"
#include "platform/Registration.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "props/PropsComponents.h"
#include "remote/AirGameVersionManager.h"
#include "remote/RemoteComponents.h"
#include "services/ServicesComponents.h"
#include "ui/UiComponents.h"
#include "webs/WebsComponents.h"

namespace app {

using engine::Log;

namespace {

constexpr int kLastWorld = 8;
constexpr int kSpecialWorld = 9;

int SavedWorld(engine::KeyValueStore& store) {
    const int world = store.GetInt("World", 1);
    if (world != kSpecialWorld && store.GetInt("VisitS", 0) != 1) return world;
    const int own = store.GetInt("My World", 0);
    return own < kSpecialWorld ? own : kLastWorld;
}

std::string BuildSceneNames(const engine::SceneManager& scenes) {
    std::string names;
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
    game::RegisterPropsComponents();
    game::RegisterUiComponents();
    game::RegisterMetaComponents();
    game::RegisterRemoteComponents();
    game::RegisterServicesComponents();
}

bool OpenFirstScene(engine::Engine& engine, const std::string& scene) {
    engine::SceneManager* scenes = engine.GetSystem<engine::SceneManager>();
    if (!scenes) {
        Log::Error("No scene manager: no scene can be opened");
        return false;
    }
    if (scene.empty()) {
        const int world = SavedWorld(engine.store());
        return scenes->LoadScene(
                   game::AirGameVersionManager::GetIndexCurrentGameVersionSceneByIndex(
                       engine, world)) != nullptr;
    }
    if (!scenes->FindBuildScene(scene)) {
        Log::Error("--scene {}: no such scene; the build's scenes are: {}", scene,
                   BuildSceneNames(*scenes));
        return false;
    }
    return scenes->LoadScene(scene) != nullptr;
}

}  // namespace app
