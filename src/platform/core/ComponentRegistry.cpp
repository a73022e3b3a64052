/*
 * Holds each component type once, owned under its C++ type, with a second map from file names to
 * those entries. Registration fills an entry with fields and operations, which are later looked up
 * by name. A Scope remembers what was registered when it began and returns to that at its end.
 */
#include "platform/core/ComponentRegistry.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/log/Log.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

ComponentType& ComponentRegistry::Add(std::string name, std::type_index type,
                                      ComponentType::Factory factory) {
    // The first registration wins: on a repeat the new name and factory are dropped.
    if (auto found = byType_.find(type); found != byType_.end()) return *found->second;
    auto entry = std::make_unique<ComponentType>(name, type, std::move(factory));
    ComponentType& added = *entry;
    byType_[type] = std::move(entry);
    if (auto taken = byName_.find(name); taken != byName_.end()) {
        Log::Error("component types {} and {} are both registered as \"{}\"; files get the later",
                   taken->second->type().name(), type.name(), name);
    }
    // Only the name is repointed; the earlier type keeps its entry and can still be found by C++
    // type.
    byName_[std::move(name)] = &added;
    return added;
}

bool ComponentType::Operation::operator()(Component& component,
                                          const OperationArgument& value) const {
    // Bodies made by the builder read the value with std::get, so its kind must match before the
    // call.
    if (KindOf(value) == argument) {
        body(component, value);
        return true;
    }
    OperationArgument converted;
    if (!ConvertArgument(value, argument, converted)) {
        Log::Error("{} on \"{}\" takes {}, but was given {}; it is not called", label,
                   component.gameObject().name(), DescribeKind(argument),
                   DescribeKind(KindOf(value)));
        return false;
    }
    body(component, converted);
    return true;
}

void ComponentType::AddField(ComponentField field) {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // A replaced field keeps its place in the file order but loses its old attributes. With a,
        // b, c registered, adding a again sets lastField_ to 0, so the next attribute marks a, not
        // c.
        if (fields_[i].name == field.name) {
            fields_[i] = std::move(field);
            lastField_ = i;
            return;
        }
    }
    lastField_ = fields_.size();
    fields_.push_back(std::move(field));
}

void ComponentType::AddAttributeToLastField(std::any attribute) {
    if (lastField_ < fields_.size()) fields_[lastField_].attributes.push_back(std::move(attribute));
}

// The result points into fields_, which a later AddField may reallocate, so do not keep it across
// registration.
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
    return found == byName_.end() ? nullptr : found->second;
}

// Names are copied with their targets because a name can be taken over; for types the keys are
// enough, as Add does not replace an entry.
ComponentRegistry::Scope::Scope(ComponentRegistry& registry)
    : registry_(registry), names_(registry.byName_) {
    for (const auto& [type, entry] : registry.byType_)
        types_.push_back(type);
    for (const auto& [type, names] : registry.enums_)
        enums_.push_back(type);
}

ComponentRegistry::Scope::~Scope() {
    auto before = [](const std::vector<std::type_index>& kept, std::type_index type) {
        return std::find(kept.begin(), kept.end(), type) != kept.end();
    };
    std::erase_if(registry_.byType_,
                  [&](const auto& entry) { return !before(types_, entry.first); });
    std::erase_if(registry_.enums_,
                  [&](const auto& entry) { return !before(enums_, entry.first); });
    // The saved names refer only to types that were there before. Nested scopes must end in
    // reverse order, or an inner one would restore names of types already freed.
    registry_.byName_ = std::move(names_);
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second.get();
}

}  // namespace engine
