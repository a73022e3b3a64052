#include "platform/core/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

ComponentType& ComponentRegistry::Add(std::string name, std::type_index type,
                                      ComponentType::Factory factory) {
    if (auto found = byType_.find(type); found != byType_.end()) return *found->second;
    auto entry = std::make_unique<ComponentType>(name, type, std::move(factory));
    ComponentType& added = *entry;
    byName_[std::move(name)] = std::move(entry);
    byType_[type] = &added;
    return added;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second.get();
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

}  // namespace engine
