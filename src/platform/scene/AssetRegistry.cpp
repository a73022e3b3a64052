/*
 * Maps each C++ type to a loader and to the assets it has loaded so far, by name. Load and Preload
 * both look up the kind under the lock, copy its loader, and run it unlocked through LoadAndKeep,
 * which locks again to store the result. Failed loads are not stored, so a later request runs the
 * loader again.
 */
#include "platform/scene/AssetRegistry.h"

#include <fmt/format.h>

#include "platform/scene/AssetFile.h"

namespace engine {

AssetRegistry& AssetRegistry::Global() {
    static AssetRegistry registry;
    return registry;
}

void AssetRegistry::AddKind(std::type_index type, Kind kind) {
    const std::scoped_lock lock(mutex_);
    kinds_.insert_or_assign(type, std::move(kind));
}

void AssetRegistry::ClearCache() {
    const std::scoped_lock lock(mutex_);
    // The kinds and their loaders stay registered, so the next Load of a name runs its loader
    // anew.
    for (auto& [type, kind] : kinds_)
        kind.loaded.clear();
}

std::shared_ptr<void> AssetRegistry::LoadUntyped(std::type_index type, std::string_view name,
                                                 std::string& error) {
    UntypedLoader load;
    std::string kindName;
    {
        const std::scoped_lock lock(mutex_);
        auto kind = kinds_.find(type);
        if (kind == kinds_.end()) {
            error = fmt::format("no asset kind is registered for \"{}\"", name);
            return nullptr;
        }
        if (!IsPlainName(name)) {
            error = fmt::format("\"{}\" is not an asset name", name);
            return nullptr;
        }
        const auto& loaded = kind->second.loaded;
        if (auto found = loaded.find(name); found != loaded.end()) return found->second;
        // Copied because once the lock is released another thread may register the kind again,
        // replacing the loader and name held in the table.
        load = kind->second.load;
        kindName = kind->second.name;
    }
    std::shared_ptr<void> asset = LoadAndKeep(type, load, name);
    if (!asset) error = fmt::format("no {} named \"{}\"", kindName, name);
    return asset;
}

void AssetRegistry::PreloadUntyped(std::type_index type, std::string_view name) {
    UntypedLoader load;
    {
        const std::scoped_lock lock(mutex_);
        auto kind = kinds_.find(type);
        // Nothing is reported from here: an unknown kind, a main-thread-only loader, a bad name or
        // an asset already present simply ends the call.
        if (kind == kinds_.end() || kind->second.threads != Threads::Any || !IsPlainName(name) ||
            kind->second.loaded.contains(name))
            return;
        load = kind->second.load;
    }
    LoadAndKeep(type, load, name);
}

std::shared_ptr<void> AssetRegistry::LoadAndKeep(std::type_index type, const UntypedLoader& load,
                                                 std::string_view name) {
    // Unlocked: a loader may load the assets its own file names (a material its textures).
    std::shared_ptr<void> asset = load(name);
    if (!asset) return nullptr;
    const std::scoped_lock lock(mutex_);
    // Kinds are never removed, only replaced.
    return kinds_.at(type).loaded.emplace(std::string(name), std::move(asset)).first->second;
}

std::string AssetRegistry::NameOfUntyped(std::type_index type, const void* asset) const {
    const std::scoped_lock lock(mutex_);
    auto kind = kinds_.find(type);
    if (!asset || kind == kinds_.end()) return {};
    // A linear search by address. Should one asset be stored under two names, the first in
    // alphabetical order is given.
    for (const auto& [name, loaded] : kind->second.loaded) {
        if (loaded.get() == asset) return name;
    }
    return {};
}

}  // namespace engine
