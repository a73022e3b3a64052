/*
 * Keeps three layers of values in the engine's state and resolves keys across them.
 * GetValuesDictionary copies the layers from weakest to strongest, each overwriting the one
 * before, while GetValueByKey searches from strongest to weakest and stops at the first hit. The
 * two orders must stay mirror images, or the dictionary and the single lookup would disagree.
 */
#include "services/VexloRemoteConfig.h"

#include <utility>

#include "platform/core/Engine.h"
#include "services/RemoteValuesSource.h"

namespace game {

VexloRemoteConfig::Layers& VexloRemoteConfig::layers() {
    return engine::CurrentEngineState<Layers>();
}

bool VexloRemoteConfig::HasFetched() {
    return layers().hasFetched;
}

void VexloRemoteConfig::SetDefaultValues(const Values& defaults) {
    // Merged key by key: a repeated key takes the newer default, and the other defaults stay.
    for (const auto& [key, value] : defaults)
        layers().defaults[key] = value;
}

void VexloRemoteConfig::FetchValues(engine::Engine& engine, std::function<void()> onFetched) {
    // The source is one of the engine's systems, which go before its state.
    auto delivered = [&layers = layers(), onFetched = std::move(onFetched)](Values values) {
        // The whole fetched layer is replaced, so a key absent from the new delivery falls back to
        // its default unless it is seeded.
        layers.fetched = std::move(values);
        layers.hasFetched = true;
        if (onFetched) onFetched();
    };
    if (RemoteValuesSource* source = engine.GetSystem<RemoteValuesSource>()) {
        source->Fetch(std::move(delivered));
    } else {
        // Without a source the callback runs before FetchValues returns, and HasFetched turns true
        // even though nothing came.
        delivered({});
    }
}

VexloRemoteConfig::Values VexloRemoteConfig::GetValuesDictionary() {
    const Layers& state = layers();
    Values inForce = state.defaults;
    for (const Values* layer : {&state.fetched, &state.seeded}) {
        for (const auto& [key, value] : *layer)
            inForce[key] = value;
    }
    return inForce;
}

RemoteValue VexloRemoteConfig::GetValueByKey(std::string_view key) {
    const Layers& state = layers();
    for (const Values* layer : {&state.seeded, &state.fetched, &state.defaults}) {
        if (auto found = layer->find(key); found != layer->end()) return found->second;
    }
    return {};
}

void VexloRemoteConfig::SetFetchedValue(std::string key, RemoteValue value) {
    layers().seeded[std::move(key)] = std::move(value);
}

void VexloRemoteConfig::Clear() {
    // Resets hasFetched too. The object is assigned in place, so the reference held by a fetch
    // still under way stays valid.
    layers() = {};
}

}  // namespace game
