/*
 * Passes a variant's key and value to the current registry, where a duplicate key is refused and a
 * late one may be answered at once.
 */
#include "remote/Variants.h"

#include "remote/RemoteConfigueManager.h"

namespace game {

void RegisterVariant(const std::string& key, const AirValue& airValue) {
    if (RemoteConfigueManager* registry = RemoteConfigueManager::Instance.Get()) {
        registry->AddAirValue(key, airValue);
    } else {
        engine::Log::Error(
            "{}: no remote value registry in the scene; the variant stays as "
            "authored",
            key);
    }
}

}  // namespace game
