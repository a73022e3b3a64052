#pragma once

#include <fmt/format.h>

#include <any>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/FieldCodec.h"
#include "platform/core/OperationArgument.h"

namespace engine {

class Component;
class GameObject;

// One authored field of a component type: its name in files, how to read and write it, and, for
// a field naming assets, how to load them ahead (any thread; empty for other fields).
struct ComponentField {
    using Reader = std::function<bool(Component&, const Json&, FieldContext&)>;
    using Writer = std::function<void(const Component&, Json&, FieldContext&)>;
    using Preloader = std::function<void(const Json&)>;

    std::string name;
    Reader read;
    Writer write;
    Preloader preload;
    // Markers game code puts on the field (`.Attribute(...)` after `.Field(...)`) and finds again
    // by their type while walking a type's fields.
    std::vector<std::any> attributes;

    template <class A>
    const A* FindAttribute() const {
        for (const std::any& attribute : attributes) {
            if (const A* found = std::any_cast<A>(&attribute)) return found;
        }
        return nullptr;
    }
};

namespace field_detail {
template <class M>
ComponentField::Preloader PreloaderOf() {
    if constexpr (requires(const Json& in) { FieldCodec<M>::Preload(in); }) {
        return [](const Json& in) { FieldCodec<M>::Preload(in); };
    } else {
        return nullptr;
    }
}
}  // namespace field_detail

// What the engine knows of one component type by name: how to add it to an object, its authored
// fields, and which of its public operations can be called by name (delayed calls, animation
// events, button bindings).
class ComponentType {
  public:
    // A public operation callable by name, taking no argument or one of `argument`'s kind.
    struct Operation {
        ArgumentKind argument = ArgumentKind::None;
        std::function<void(Component&, const OperationArgument&)> body;
        std::string label;  // "Type.Name", set when it is added

        // Calls it with `value`, converted as ConvertArgument allows. A value it cannot take
        // (a missing one included) is logged and nothing is called.
        bool operator()(Component& component, const OperationArgument& value = {}) const;
    };
    using Factory = std::function<Component&(GameObject&)>;

    ComponentType(std::string name, std::type_index type, Factory factory)
        : name_(std::move(name)), type_(type), factory_(std::move(factory)) {}

    const std::string& name() const { return name_; }
    std::type_index type() const { return type_; }
    Component& AddTo(GameObject& object) const { return factory_(object); }

    void AddOperation(std::string name, Operation operation) {
        operation.label = name_ + "." + name;
        operations_[std::move(name)] = std::move(operation);
    }
    const Operation* FindOperation(std::string_view name) const {
        auto found = operations_.find(name);
        return found == operations_.end() ? nullptr : &found->second;
    }

    // Registering a field name again replaces it.
    void AddField(ComponentField field);
    // Marks the field registered last.
    void AddAttributeToLastField(std::any attribute);
    const ComponentField* FindField(std::string_view name) const;
    // In registration order, which is the order files are written in.
    const std::vector<ComponentField>& fields() const { return fields_; }

  private:
    std::string name_;
    std::type_index type_;
    Factory factory_;
    std::map<std::string, Operation, std::less<>> operations_;
    std::vector<ComponentField> fields_;
    std::size_t lastField_ = 0;
};

// Typed front of a ComponentType, for registration code: `.Operation("StartLayer2",
// &Player::StartLayer2)`.
template <class T>
class ComponentTypeBuilder {
  public:
    explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

    ComponentTypeBuilder& Operation(std::string name, void (T::*method)()) {
        type_.AddOperation(std::move(name), {ArgumentKind::None,
                                             [method](Component& c, const OperationArgument&) {
                                                 (static_cast<T&>(c).*method)();
                                             },
                                             {}});
        return *this;
    }
    // An operation taking one argument, `.Operation("Skins", &Shop::Skins)` for
    // `void Skins(int)`: an int, float, bool or string (by value or const reference).
    template <class A>
    ComponentTypeBuilder& Operation(std::string name, void (T::*method)(A)) {
        using Value = std::remove_cvref_t<A>;
        constexpr ArgumentKind kind = std::is_same_v<Value, int>     ? ArgumentKind::Int
                                      : std::is_same_v<Value, float> ? ArgumentKind::Float
                                      : std::is_same_v<Value, bool>  ? ArgumentKind::Bool
                                                                     : ArgumentKind::String;
        static_assert(kind != ArgumentKind::String || std::is_same_v<Value, std::string>,
                      "an operation by name takes an int, float, bool or std::string");
        type_.AddOperation(std::move(name),
                           {kind,
                            [method](Component& c, const OperationArgument& value) {
                                (static_cast<T&>(c).*method)(std::get<Value>(value));
                            },
                            {}});
        return *this;
    }

    // An authored field, `.Field("mass", &Rigidbody::mass)`; its codec follows the member's type
    // (FieldCodec<M>). Members of a base class are accepted.
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> ComponentTypeBuilder& Field(std::string name,
                                                                     M Owner::*member) {
        type_.AddField({std::move(name),
                        [member](Component& c, const Json& in, FieldContext& context) {
                            return FieldCodec<M>::Read(in, static_cast<T&>(c).*member, context);
                        },
                        [member](const Component& c, Json& out, FieldContext& context) {
                            FieldCodec<M>::Write(out, static_cast<const T&>(c).*member, context);
                        },
                        field_detail::PreloaderOf<M>(),
                        {}});
        return *this;
    }
    // An authored number that must lie strictly between `low` and `high`, as a camera's field of
    // view: a value outside is reported and the field keeps what it held.
    template <class M, class Owner>
    requires std::is_base_of_v<Owner, T> && std::is_arithmetic_v<M> ComponentTypeBuilder&
    FieldBetween(std::string name, M Owner::*member, M low, M high) {
        type_.AddField({std::move(name),
                        [member, low, high](Component& c, const Json& in, FieldContext& context) {
                            M& field = static_cast<T&>(c).*member;
                            M value = field;
                            if (!FieldCodec<M>::Read(in, value, context)) return false;
                            if (!(low < value && value < high)) {
                                context.Error(fmt::format("{} lies outside ({}, {}); {} is kept",
                                                          value, low, high, field));
                                return false;
                            }
                            field = value;
                            return true;
                        },
                        [member](const Component& c, Json& out, FieldContext& context) {
                            FieldCodec<M>::Write(out, static_cast<const T&>(c).*member, context);
                        },
                        field_detail::PreloaderOf<M>(),
                        {}});
        return *this;
    }
    // An authored value kept behind accessors, `.Property("value", &Slider::value,
    // &Slider::SetValueWithoutNotify)`: read through the getter, changed, and handed to the setter.
    // As with a plain field, what the codec kept is set even after a fault (a list keeps its
    // readable items).
    template <class Getter, class Setter>
    ComponentTypeBuilder& Property(std::string name, Getter getter, Setter setter) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        type_.AddField({std::move(name),
                        [getter, setter](Component& c, const Json& in, FieldContext& context) {
                            T& component = static_cast<T&>(c);
                            Value value = std::invoke(getter, std::as_const(component));
                            const bool read = FieldCodec<Value>::Read(in, value, context);
                            std::invoke(setter, component, std::move(value));
                            return read;
                        },
                        [getter](const Component& c, Json& out, FieldContext& context) {
                            FieldCodec<Value>::Write(
                                out, std::invoke(getter, static_cast<const T&>(c)), context);
                        },
                        field_detail::PreloaderOf<Value>(),
                        {}});
        return *this;
    }
    // Marks the field registered just before: `.Field("speed", &Car::speed).Attribute(Marker{})`.
    template <class A>
    ComponentTypeBuilder& Attribute(A attribute) {
        type_.AddAttributeToLastField(std::move(attribute));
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

    // Names of an enumeration's values, so files may write `"kind": "Boss"` instead of a number.
    // Without names an enumeration is read and written as a number.
    template <class E>
    requires std::is_enum_v<E>
    void Enum(std::initializer_list<std::pair<std::string, E>> names);
    using EnumNames = std::vector<std::pair<std::string, int64_t>>;
    const EnumNames* FindEnum(std::type_index type) const;

    // While one lives, what is registered is registered for a while only: its end removes the
    // types and enumerations registered since it began and gives taken-over names back. Tests
    // register their own types under one, so no test sees another's. Fields and operations
    // added to a type that was there before stay.
    class Scope {
      public:
        explicit Scope(ComponentRegistry& registry = Global());
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        ComponentRegistry& registry_;
        std::vector<std::type_index> types_, enums_;
        std::map<std::string, ComponentType*, std::less<>> names_;
    };

  private:
    ComponentType& Add(std::string name, std::type_index type, ComponentType::Factory factory);

    // Owned by type: a name taken over by another type must not free the first one's entry.
    std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> byType_;
    std::map<std::string, ComponentType*, std::less<>> byName_;
    std::unordered_map<std::type_index, EnumNames> enums_;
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

template <class E>
requires std::is_enum_v<E>
void ComponentRegistry::Enum(std::initializer_list<std::pair<std::string, E>> names) {
    EnumNames& entry = enums_[typeid(E)];
    entry.clear();
    for (const auto& [name, value] : names)
        entry.emplace_back(name, static_cast<int64_t>(value));
}

}  // namespace engine
