#include "services/VexloRemoteConfig.h"

#include <utility>

#include "platform/core/Engine.h"
#include "services/RemoteValuesSource.h"

namespace game {

void VexloRemoteConfig::SetDefaultValues(const Values& defaults) {
    for (const auto& [key, value] : defaults)
        defaults_[key] = value;
}

void VexloRemoteConfig::FetchValues(engine::Engine& engine, std::function<void()> onFetched) {
    auto delivered = [onFetched = std::move(onFetched)](Values values) {
        fetched_ = std::move(values);
        hasFetched_ = true;
        if (onFetched) onFetched();
    };
    if (RemoteValuesSource* source = engine.GetSystem<RemoteValuesSource>()) {
        source->Fetch(std::move(delivered));
    } else {
        delivered({});
    }
}

VexloRemoteConfig::Values VexloRemoteConfig::GetValuesDictionary() {
    Values inForce = defaults_;
    for (const Values* layer : {&fetched_, &seeded_}) {
        for (const auto& [key, value] : *layer)
            inForce[key] = value;
    }
    return inForce;
}

RemoteValue VexloRemoteConfig::GetValueByKey(std::string_view key) {
    for (const Values* layer : {&seeded_, &fetched_, &defaults_}) {
        if (auto found = layer->find(key); found != layer->end()) return found->second;
    }
    return {};
}

void VexloRemoteConfig::SetFetchedValue(std::string key, RemoteValue value) {
    seeded_[std::move(key)] = std::move(value);
}

void VexloRemoteConfig::Clear() {
    defaults_.clear();
    fetched_.clear();
    seeded_.clear();
    hasFetched_ = false;
}

}  // namespace game
