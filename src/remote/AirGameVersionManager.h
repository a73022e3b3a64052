#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "services/RemoteValue.h"

namespace game {

// Registers the defaults of the feature switches and maps a world number to the build index of
// that world's scene: scenes named "...V1" form version 0's list, "...V2" version 1's, each list
// starting with the start scene at build index 0.
class AirGameVersionManager : public engine::Component {
  public:
    static inline engine::Handle<AirGameVersionManager> Instance;
    // The version in force and the scene lists, kept by the engine for as long as it runs.
    static int& GameVersion() { return versions().GameVersion; }
    static std::vector<std::vector<int>>& GameVersionsScenes() {
        return versions().GameVersionsScenes;
    }
    static bool& OnCache() { return versions().OnCache; }
    static inline engine::Event<> onAirGameVersionManagerFinishFetching;

    std::string ValueName = "Game Version";
    int defaultValue = 0;

    static int gameVersion() {
        return GameVersion() < 0 ? 0 : (GameVersion() > 1 ? 1 : GameVersion());
    }
    // The look-ups build the lists from the engine's scene list when they are not built yet.
    static int currentGameVersionScenesCount(const engine::Engine& engine);
    static int GetIndexCurrentGameVersionSceneByIndex(const engine::Engine& engine, int index);
    static void PrepareScenes(const engine::Engine& engine);

    void onFetcheValueReturn(const RemoteValue& value);

  protected:
    void OnCreate() override;

  private:
    struct Versions {
        int GameVersion = 0;
        std::vector<std::vector<int>> GameVersionsScenes;
        bool OnCache = false;
    };
    static Versions& versions() { return engine::CurrentEngineState<Versions>(); }
    static const std::vector<int>& CurrentList(const engine::Engine& engine);
};

}  // namespace game
