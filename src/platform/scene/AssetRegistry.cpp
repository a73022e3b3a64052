#include "platform/scene/AssetRegistry.h"

#include <fmt/format.h>

#include "platform/scene/AssetFile.h"

namespace engine {

AssetRegistry& AssetRegistry::Global() {
    static AssetRegistry registry;
    return registry;
}

void AssetRegistry::ClearCache() {
    for (auto& [type, kind] : kinds_)
        kind.loaded.clear();
}

std::shared_ptr<void> AssetRegistry::LoadUntyped(std::type_index type, std::string_view name,
                                                 std::string& error) {
    auto kind = kinds_.find(type);
    if (kind == kinds_.end()) {
        error = fmt::format("no asset kind is registered for \"{}\"", name);
        return nullptr;
    }
    if (!IsPlainName(name)) {
        error = fmt::format("\"{}\" is not an asset name", name);
        return nullptr;
    }
    auto& loaded = kind->second.loaded;
    if (auto found = loaded.find(name); found != loaded.end()) return found->second;
    std::shared_ptr<void> asset = kind->second.load(name);
    if (!asset) {
        error = fmt::format("no {} named \"{}\"", kind->second.name, name);
        return nullptr;
    }
    loaded.emplace(std::string(name), asset);
    return asset;
}

std::string AssetRegistry::NameOfUntyped(std::type_index type, const void* asset) const {
    auto kind = kinds_.find(type);
    if (!asset || kind == kinds_.end()) return {};
    for (const auto& [name, loaded] : kind->second.loaded) {
        if (loaded.get() == asset) return name;
    }
    return {};
}

}  // namespace engine
