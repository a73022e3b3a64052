#pragma once

#include <string>

#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/OperationArgument.h"

namespace engine {

// A call bound in data: an operation registered by name, on a component of the target object,
// with the one argument it takes, if any. With `component` empty the first component whose type
// has the operation is called.
struct PersistentCall {
    Handle<GameObject> target;
    std::string component;
    std::string operation;
    OperationArgument argument;

    // Logs an error and does nothing when the target is gone, has no such operation or the
    // operation does not take `argument`. The operation may free this call (rebinding the list
    // that holds it).
    void Invoke() const;
};

// A call in a file: {"target": object path, "component": type name (optional), "operation",
// "argument": value (only for an operation that takes one)}. The argument is checked against the
// operation as the target's components register it: a missing one, one of another kind (3.5 or
// "3" for an int) or one given to an operation taking none is a load error, and the call is not
// kept.
template <>
struct FieldCodec<PersistentCall> {
    static bool Read(const Json& in, PersistentCall& out, FieldContext& context);
    static void Write(Json& out, const PersistentCall& value, FieldContext& context);
};

}  // namespace engine
