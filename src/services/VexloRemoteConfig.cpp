/*
 * Holds defaults and fetched values in two static maps, with lookups trying the fetched one first.
 */
#include "services/VexloRemoteConfig.h"

namespace game {

VexloRemoteConfig::Values VexloRemoteConfig::defaults_;
VexloRemoteConfig::Values VexloRemoteConfig::fetched_;

// Merges into the earlier defaults: other keys stay, and a repeated key takes the newest value.
void VexloRemoteConfig::SetDefaultValues(const Values& defaults) {
    for (const auto& [key, value] : defaults)
        defaults_[key] = value;
}

void VexloRemoteConfig::FetchValues(const std::function<void()>& onFetched) {
    // The callback runs before FetchValues returns, so whatever it relies on must already be set
    // up.
    if (onFetched) onFetched();
}

VexloRemoteConfig::Values VexloRemoteConfig::GetValuesDictionary() {
    // Works on a copy, so changing the result leaves the stored maps alone.
    Values inForce = defaults_;
    for (const auto& [key, value] : fetched_)
        inForce[key] = value;
    return inForce;
}

RemoteValue VexloRemoteConfig::GetValueByKey(std::string_view key) {
    if (auto found = fetched_.find(key); found != fetched_.end()) return found->second;
    if (auto found = defaults_.find(key); found != defaults_.end()) return found->second;
    return {};
}

void VexloRemoteConfig::SetFetchedValue(std::string key, RemoteValue value) {
    fetched_[std::move(key)] = std::move(value);
}

void VexloRemoteConfig::Clear() {
    defaults_.clear();
    fetched_.clear();
}

}  // namespace game
