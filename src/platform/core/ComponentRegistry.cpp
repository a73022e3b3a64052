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

void ComponentType::AddField(ComponentField field) {
    for (ComponentField& existing : fields_) {
        if (existing.name == field.name) {
            existing = std::move(field);
            return;
        }
    }
    fields_.push_back(std::move(field));
}

const ComponentField* ComponentType::FindField(std::string_view name) const {
    for (const ComponentField& field : fields_) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

const ComponentRegistry::EnumNames* ComponentRegistry::FindEnum(std::type_index type) const {
    auto found = enums_.find(type);
    return found == enums_.end() ? nullptr : &found->second;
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
