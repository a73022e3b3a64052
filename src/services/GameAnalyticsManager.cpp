#include "services/GameAnalyticsManager.h"

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace game {

using engine::Log;

void GameAnalyticsManager::AddProgression(LevelProgression progression) {
    v_LevelsProgressions.push_back(std::move(progression));
}

void GameAnalyticsManager::OnCreate() {
    if (Instance) {
        engine().Destroy(gameObject());
        return;
    }
    Instance = this;
    if (!gameObject().parent()) engine().DontDestroyOnLoad(gameObject());
}

void GameAnalyticsManager::OnUpdate() {
    time += engine().time().unscaledDeltaTime();
    if (time <= Check_UnSended_Events_rateTime) return;
    FireAllEvents();
    time = 0.0f;
}

void GameAnalyticsManager::FireAllEvents() {
    static const char* const kStatus[] = {"Start", "Complete", "Fail"};
    for (const LevelProgression& progression : v_LevelsProgressions) {
        if (progression.state < 0 || progression.state > 2) continue;
        Log::Info("VexloAnalytic : Send {} Event", kStatus[progression.state]);
    }
    v_LevelsProgressions.clear();
}

void GameAnalyticsManager::PushDesigneEvent(const std::string& DesigneEvent) {
    Log::Debug("VexloAnalytic : Send Design Event {}", DesigneEvent);
    designEvents.push_back(DesigneEvent);
}

void GameAnalyticsManager::SendDesignEvent(const std::string& DesigneEvent) {
    if (GameAnalyticsManager* analytics = Instance.Get()) analytics->PushDesigneEvent(DesigneEvent);
}

void GameAnalyticsManager::PushAdEvent(AdAction action, AdType type) {
    Log::Debug("VexloAnalytic : Send Ad Event {} {}", static_cast<int>(action),
               static_cast<int>(type));
    adEvents.emplace_back(action, type);
}

}  // namespace game
