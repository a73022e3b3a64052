#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/LayerMask.h"

namespace engine {

// Scene and template files keep their keys in the order they were written, so saved files read
// like the authored ones and diff cleanly.
using Json = nlohmann::ordered_json;

// What a codec may ask while it reads or writes one field: where errors go (the reader adds the
// file, object path and field to each message) and how object references map to paths.
class FieldContext {
  public:
    virtual ~FieldContext() = default;

    // Reports a value that cannot be used; the field keeps what it held.
    virtual void Error(std::string_view message) = 0;
    // The object at a path of names inside the file being read, or nullptr.
    virtual GameObject* FindObject(std::string_view path) = 0;
    // The path under which an object is written, or nothing when it lies outside the written tree.
    virtual std::optional<std::string> PathOf(const GameObject& object) = 0;
};

// How a field type reads from and writes to a file. Specialise it next to your own type:
//
//   template <> struct FieldCodec<Curve> {
//       static bool Read(const Json& in, Curve& out, FieldContext& context);
//       static void Write(Json& out, const Curve& value, FieldContext& context);
//   };
//
// Read answers false after reporting the fault through the context; it may leave `out` as it was.
// A type that names assets may also have `static void Preload(const Json& in)`, which loads them
// ahead on the thread that reads the file, so that Read finds them loaded.
template <class T>
struct FieldCodec;

#define ENGINE_DECLARE_FIELD_CODEC(Type)                                        \
    template <>                                                                 \
    struct FieldCodec<Type> {                                                   \
        static bool Read(const Json& in, Type& out, FieldContext& context);     \
        static void Write(Json& out, const Type& value, FieldContext& context); \
    }

ENGINE_DECLARE_FIELD_CODEC(bool);
ENGINE_DECLARE_FIELD_CODEC(int);
ENGINE_DECLARE_FIELD_CODEC(float);
ENGINE_DECLARE_FIELD_CODEC(std::string);
ENGINE_DECLARE_FIELD_CODEC(glm::vec2);
ENGINE_DECLARE_FIELD_CODEC(glm::vec3);
ENGINE_DECLARE_FIELD_CODEC(glm::vec4);
ENGINE_DECLARE_FIELD_CODEC(glm::quat);
ENGINE_DECLARE_FIELD_CODEC(Color);
ENGINE_DECLARE_FIELD_CODEC(LayerMask);

#undef ENGINE_DECLARE_FIELD_CODEC

// Untyped helpers behind the codec templates below, so this header stays free of the JSON parser.
namespace field_detail {
// Array length, or nothing when `in` is not an array.
std::optional<std::size_t> ArraySize(const Json& in);
const Json& ArrayItem(const Json& in, std::size_t index);
// Makes `out` an empty array.
void MakeArray(Json& out);
// Appends a null item to the array `out` and returns it.
Json& Append(Json& out);
// An object reference: a path of names, or null for none.
bool ReadObject(const Json& in, GameObject*& out, FieldContext& context);
void WriteObject(Json& out, const GameObject* object, FieldContext& context);
void ReportMissingComponent(const GameObject& object, std::type_index type, FieldContext& context);
// An enumeration value: a name registered for the type, or a number that is one of the named
// values (any number from `minimum` to `maximum`, the underlying type's range, when none is named).
bool ReadEnum(const Json& in, std::type_index type, int64_t minimum, int64_t maximum, int64_t& out,
              FieldContext& context);
void WriteEnum(Json& out, std::type_index type, int64_t value);
// A name (of a template or an asset): a text, or null for none, read as "".
bool ReadName(const Json& in, std::string& out, FieldContext& context);
// The text `in` holds, or nullptr when it is no text.
const std::string* TextOf(const Json& in);
void WriteName(Json& out, const std::string& name);
}  // namespace field_detail

// Enumerations, written by name when their names are registered (ComponentRegistry::Enum).
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static bool Read(const Json& in, E& out, FieldContext& context) {
        using Underlying = std::underlying_type_t<E>;
        int64_t value = 0;
        if (!field_detail::ReadEnum(in, typeid(E), std::numeric_limits<Underlying>::min(),
                                    std::numeric_limits<Underlying>::max(), value, context))
            return false;
        out = static_cast<E>(value);
        return true;
    }
    static void Write(Json& out, const E& value, FieldContext&) {
        field_detail::WriteEnum(out, typeid(E), static_cast<int64_t>(value));
    }
};

// Lists of any field type. A bad item is reported and left out; the others are kept.
template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const Json& in, std::vector<T>& out, FieldContext& context) {
        const auto size = field_detail::ArraySize(in);
        if (!size) {
            context.Error("expected a list");
            return false;
        }
        std::vector<T> items;
        items.reserve(*size);
        bool allRead = true;
        for (std::size_t i = 0; i < *size; ++i) {
            T item{};
            if (FieldCodec<T>::Read(field_detail::ArrayItem(in, i), item, context)) {
                items.push_back(std::move(item));
            } else {
                allRead = false;
            }
        }
        out = std::move(items);
        return allRead;
    }
    // Lists of a type that names assets load each item's ahead.
    static void Preload(const Json& in) requires requires { FieldCodec<T>::Preload(in); }
    {
        const auto size = field_detail::ArraySize(in);
        for (std::size_t i = 0; size && i < *size; ++i)
            FieldCodec<T>::Preload(field_detail::ArrayItem(in, i));
    }
    static void Write(Json& out, const std::vector<T>& value, FieldContext& context) {
        field_detail::MakeArray(out);
        for (const T& item : value)
            FieldCodec<T>::Write(field_detail::Append(out), item, context);
    }
};

// References to an object, or to a component of type T on the object at the path.
template <class T>
struct FieldCodec<Handle<T>> {
    static bool Read(const Json& in, Handle<T>& out, FieldContext& context) {
        GameObject* object = nullptr;
        if (!field_detail::ReadObject(in, object, context)) return false;
        if constexpr (std::is_same_v<T, GameObject>) {
            out = object;
        } else {
            T* component = object ? object->GetComponent<T>() : nullptr;
            if (object && !component) {
                field_detail::ReportMissingComponent(*object, typeid(T), context);
                return false;
            }
            out = component;
        }
        return true;
    }
    static void Write(Json& out, const Handle<T>& value, FieldContext& context) {
        const T* target = value.Get();
        if constexpr (std::is_same_v<T, GameObject>) {
            field_detail::WriteObject(out, target, context);
        } else {
            field_detail::WriteObject(out, target ? &target->gameObject() : nullptr, context);
        }
    }
};

}  // namespace engine
