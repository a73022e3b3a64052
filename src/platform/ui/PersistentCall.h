#pragma once

#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace engine {

// A call bound in data: an operation registered by name, on a component of the target object.
// With `component` empty the first component whose type has the operation is called.
struct PersistentCall {
    Handle<GameObject> target;
    std::string component;
    std::string operation;

    // Logs an error and does nothing when the target is gone or has no such operation. The
    // operation may free this call (rebinding the list that holds it).
    void Invoke() const;
};

// A call in a file: {"target": object path, "component": type name (optional), "operation"}.
template <>
struct FieldCodec<PersistentCall> {
    static bool Read(const Json& in, PersistentCall& out, FieldContext& context);
    static void Write(Json& out, const PersistentCall& value, FieldContext& context);
};

}  // namespace engine
