#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace engine {

class Component;
class GameObject;

// What the engine knows of one component type by name: how to add it to an object and which of
// its public operations can be called by name (delayed calls, animation events, button bindings).
class ComponentType {
  public:
    using Operation = std::function<void(Component&)>;
    using Factory = std::function<Component&(GameObject&)>;

    ComponentType(std::string name, std::type_index type, Factory factory)
        : name_(std::move(name)), type_(type), factory_(std::move(factory)) {}

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    Component& AddTo(GameObject& object) const { return factory_(object); }

    void AddOperation(std::string name, Operation operation) {
        operations_[std::move(name)] = std::move(operation);
    }
    const Operation* FindOperation(std::string_view name) const {
        auto found = operations_.find(name);
        return found == operations_.end() ? nullptr : &found->second;
    }

  private:
    std::string name_;
    std::type_index type_;
    Factory factory_;
    std::map<std::string, Operation, std::less<>> operations_;
};

// Typed front of a ComponentType, for registration code: `.Operation("StartLayer2",
// &Player::StartLayer2)`.
template <class T>
class ComponentTypeBuilder {
  public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

    ComponentTypeBuilder& Operation(std::string name, void (T::*method)()) {
        type_.AddOperation(std::move(name),
                           [method](Component& c) { (static_cast<T&>(c).*method)(); });
        return *this;
    }
    ComponentType& type() { return type_; }

  private:
    ComponentType& type_;
};

// Every registered component type, by name and by C++ type.
class ComponentRegistry {
  public:
    static ComponentRegistry& Global();

    // Registering a type again returns its existing entry, so registration may run more than once.
    template <class T>
    ComponentTypeBuilder<T> Register(std::string name);

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;

  private:
    ComponentType& Add(std::string name, std::type_index type, ComponentType::Factory factory);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
};

}  // namespace engine

#include "platform/core/GameObject.h"

namespace engine {

template <class T>
ComponentTypeBuilder<T> ComponentRegistry::Register(std::string name) {
    return ComponentTypeBuilder<T>(
        Add(std::move(name), typeid(T),
            [](GameObject& object) -> Component& { return object.AddComponent<T>(); }));
}

}  // namespace engine
