/*
 * Ties string names to members of two components in the global registry. A scene file has to match
 * the strings, not the C++ identifiers, so a member can be renamed as long as its string stays.
 */
#include "flow/FlowComponents.h"

#include "flow/GameManager.h"
#include "flow/ScriptsSequenceOrder.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void RegisterFlowComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // GameManager passes FindEnemies, Go and MovePlayer as strings to Invoke, so these spellings
    // have to agree with its calls. The level number is not a field here: OnCreate takes it from
    // the store.
    registry.Register<GameManager>("GameManager")
        .Field("startScene", &GameManager::startScene)
        .Field("world", &GameManager::world)
        .Field("levels", &GameManager::levels)
        .Field("newLevel1", &GameManager::newLevel1)
        .Field("newBonusLevel", &GameManager::newBonusLevel)
        .Field("IsInSpecialWorld", &GameManager::IsInSpecialWorld)
        .Field("enemies", &GameManager::enemies)
        .Field("worldObjects", &GameManager::worldObjects)
        .Field("sceneName", &GameManager::sceneName)
        .Field("loadingSlider", &GameManager::loadingSlider)
        .Field("loadingText", &GameManager::loadingText)
        .Operation("FindEnemies", &GameManager::FindEnemies)
        .Operation("GameStarted", &GameManager::GameStarted)
        .Operation("Go", &GameManager::Go)
        .Operation("MovePlayer", &GameManager::MovePlayer)
        .Operation("Next", &GameManager::Next)
        .Operation("StartLayer1", &GameManager::StartLayer1)
        .Operation("NextLevel", &GameManager::NextLevel)
        .Operation("RestartLevel", &GameManager::RestartLevel)
        .Operation("Restart", &GameManager::Restart);
    // The sequencer's progress, which the loading bar reads, is runtime state and is not bound.
    registry.Register<ScriptsSequenceOrder>("ScriptsSequenceOrder")
        .Field("CPUDelay", &ScriptsSequenceOrder::CPUDelay)
        .Field("InvokeCount", &ScriptsSequenceOrder::InvokeCount);
}

}  // namespace game
