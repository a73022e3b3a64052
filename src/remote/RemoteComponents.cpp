/*
 * Enters the three remote-value components in the global registry; of their members just
 * `defaultValue` is bound by name, so `ValueName` has no entry.
 */
#include "remote/RemoteComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "remote/ABTestHandler.h"
#include "remote/AirGameVersionManager.h"
#include "remote/RemoteConfigueManager.h"

namespace game {

void RegisterRemoteComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<RemoteConfigueManager>("RemoteConfigueManager");
    registry.Register<AirGameVersionManager>("AirGameVersionManager")
        .Field("defaultValue", &AirGameVersionManager::defaultValue);
    registry.Register<ABTestHandler>("ABTestHandler");
}

}  // namespace game
