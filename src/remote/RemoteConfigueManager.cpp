/*
 * Keeps a map of defaults and callbacks, hands a plain copy of the values to the remote service
 * when the services start, and writes fetched values back into the map. Keys must be registered
 * before that start, as a default added later misses the copy that is sent.
 */
#include "remote/RemoteConfigueManager.h"

#include "platform/log/Log.h"
#include "services/VexloManager.h"

namespace game {

using engine::Log;

void RemoteConfigueManager::AddAirValue(const std::string& valueName, AirValue airValue) {
    if (!airValues.emplace(valueName, std::move(airValue)).second)
        Log::Error("RemoteConfigueManager: the key {} is already registered", valueName);
}

void RemoteConfigueManager::OnCreate() {
    Instance = this;
    // The services facade asks for the fetch once it has started.
    engine::Handle<RemoteConfigueManager> self = this;
    servicesSubscription_ = VexloManager::onServicesStarted.Subscribe([self] {
        if (self) self->FetchConfigValues();
    });
}

void RemoteConfigueManager::OnDestroy() {
    // The event is static and outlives this component, so the subscription is given back here.
    VexloManager::onServicesStarted.Unsubscribe(servicesSubscription_);
}

void RemoteConfigueManager::FetchConfigValues() {
    LoadValuesFromAirValues();
    VexloRemoteConfig::SetDefaultValues(values);
    engine::Handle<RemoteConfigueManager> self = this;
    VexloRemoteConfig::FetchValues([self] {
        if (self) self->FetchComplete();
    });
}

void RemoteConfigueManager::LoadValuesFromAirValues() {
    values.clear();
    for (const auto& [key, airValue] : airValues)
        values[key] = airValue.value;
}

void RemoteConfigueManager::FetchComplete() {
    for (const auto& [key, value] : VexloRemoteConfig::GetValuesDictionary()) {
        Log::Info("RemoteConfigueManager [Loaded] : {} : {}", key, value.ToString());
        auto found = airValues.find(key);
        // A fetched key that no component registered is logged and passed over.
        if (found == airValues.end()) continue;
        // Stored before the callback runs, so a callback that looks in `airValues` finds the new
        // value; `values` still holds what was sent as defaults.
        found->second.value = value;
        if (found->second.fetchedCallback) found->second.fetchedCallback(value);
    }
}

}  // namespace game
