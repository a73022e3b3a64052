#include "services/VexloManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "services/GameAnalyticsManager.h"

namespace game {

void VexloManager::OnCreate() {
    if (_instance) {
        engine().Destroy(gameObject());
        return;
    }
    _instance = this;
    if (!gameObject().parent()) engine().DontDestroyOnLoad(gameObject());
}

void VexloManager::OnStart() {
    // The analytics services start before the remote values are asked for.
    if (!GameAnalyticsManager::Instance)
        gameObject().scene().CreateObject("Analytics").AddComponent<GameAnalyticsManager>();
    onServicesStarted.Raise();
}

}  // namespace game
