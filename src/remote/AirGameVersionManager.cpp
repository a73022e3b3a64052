/*
 * Keeps one manager alive, registers the switch defaults and sorts the game's scenes into one list
 * per version. OnCreate does the registering first and then builds the lists, which live in engine
 * state and not in the component. The static look-ups therefore work without a manager:
 * CurrentList builds the lists on first use. The finish event is passed on from the registry's own
 * completion event.
 */
#include "remote/AirGameVersionManager.h"

#include <utility>

#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "remote/RemoteConfigueManager.h"

namespace game {

using engine::Log;

namespace {

// The feature switches the rest of the game reads, with their defaults, in registration order.
const std::pair<const char*, const char*> kSwitchDefaults[] = {
    {"DC1", "1"},
    {"FTUE", "1"},
    {"BonusLevels", "1"},
    {"BossRedesign", "0"},
    {"RateApp", "1"},
    {"RandomSkinUnlock", "1"},
    {"DailyConnectionRewards", "1"},
    {"ImprovedHaptics", "0"},
    {"Outline&KeyVisualFeedback", "0"},
    {"NewObjectInteraction", "0"},
};

bool EndsWith(const std::string& text, std::string_view suffix) {
    // The length test must come first: for a shorter text the unsigned subtraction below would
    // wrap round.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void AirGameVersionManager::OnCreate() {
    if (Instance) {
        // A second manager removes its whole object and returns before registering anything, so
        // the keys are not added twice.
        engine().Destroy(gameObject());
        return;
    }
    Instance = this;
    // The registry must have set its Instance before this runs; otherwise the switch defaults are
    // not added here and only the scene lists get built.
    if (RemoteConfigueManager* registry = RemoteConfigueManager::Instance.Get()) {
        for (const auto& [key, value] : kSwitchDefaults)
            registry->AddAirValue(key, {value, nullptr});
        engine::Handle<AirGameVersionManager> self = this;
        registry->AddAirValue(ValueName, {defaultValue, [self](const RemoteValue& fetched) {
                                              if (self) self->onFetcheValueReturn(fetched);
                                          }});
        // Announced once every value of the fetch is in place, not when this key's turn comes.
        registry->onFetchComplete.Subscribe(*this, [] {
            if (!onAirGameVersionManagerFinishFetching.Empty())
                onAirGameVersionManagerFinishFetching.Raise();
        });
    } else {
        Log::Error("AirGameVersionManager: no remote value registry in the scene");
    }
    PrepareScenes(engine());
}

void AirGameVersionManager::PrepareScenes(const engine::Engine& engine) {
    // Clearing first lets a repeated call rebuild the lists without doubling them. It also
    // invalidates any list reference CurrentList returned earlier.
    GameVersionsScenes().clear();
    // Walked in build order, so each list comes out sorted.
    std::vector<int> versionA{0}, versionB{0};
    if (const auto* scenes = engine.GetSystem<engine::SceneManager>()) {
        // Starts at 1 because scene 0 is already in both lists. If scenes 1 to 3 are named "AV1",
        // "AV2" and "BV1", the lists become {0, 1, 3} and {0, 2}; a name with neither ending is in
        // no list.
        for (int index = 1; index < scenes->sceneCountInBuildSettings(); ++index) {
            const engine::BuildScene* scene = scenes->FindBuildScene(index);
            if (!scene) continue;
            const std::string& name = scene->name;
            if (EndsWith(name, "V2")) {
                versionB.push_back(index);
                Log::Info("adding{}in Version 2", name);
            } else if (EndsWith(name, "V1")) {
                versionA.push_back(index);
                Log::Info("adding{}in Version 1", name);
            }
        }
    }
    // The push order is the version number: CurrentList uses gameVersion() as the index, and that
    // is held to 0 or 1 to match these two lists.
    GameVersionsScenes().push_back(std::move(versionA));
    GameVersionsScenes().push_back(std::move(versionB));
    OnCache() = true;
}

const std::vector<int>& AirGameVersionManager::CurrentList(const engine::Engine& engine) {
    if (!OnCache()) PrepareScenes(engine);
    return GameVersionsScenes()[gameVersion()];
}

int AirGameVersionManager::currentGameVersionScenesCount(const engine::Engine& engine) {
    // The count includes the start scene, so two worlds give 3.
    return static_cast<int>(CurrentList(engine).size());
}

int AirGameVersionManager::GetIndexCurrentGameVersionSceneByIndex(const engine::Engine& engine,
                                                                  int index) {
    const std::vector<int>& list = CurrentList(engine);
    const int count = static_cast<int>(list.size());
    // Wraps in both directions. With 4 entries, 5 gives position 1, and -1 gives (-1 + 4) % 4 = 3;
    // the added count is needed because % keeps the sign in C++. The count cannot be 0, as each
    // list holds at least the start scene.
    return list[((index % count) + count) % count];
}

void AirGameVersionManager::onFetcheValueReturn(const RemoteValue&) {
    // The fetched version is not applied: version 0 stays in force.
    GameVersion() = 0;
}

}  // namespace game
