/*
 * Resolves a call bound by name when it is invoked, and reads and writes such calls as JSON.
 * Invoke goes from the target handle through each component's registered type to the named
 * operation, so a wrong name shows up only when the call runs, as a logged error. Read checks the
 * JSON's shape, not whether the component or operation name is registered.
 */
#include "platform/ui/PersistentCall.h"

#include <nlohmann/json.hpp>

#include <typeinfo>

#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"

namespace engine {

void PersistentCall::Invoke() const {
    GameObject* object = target.Get();
    if (!object) {
        Log::Error("UI call \"{}\": its target object is missing", operation);
        return;
    }
    const ComponentRegistry& registry = ComponentRegistry::Global();
    for (const auto& candidate : object->components()) {
        const ComponentType* type = registry.Find(typeid(*candidate));
        // A matching type without the operation does not end the search; a later component may
        // still have it.
        if (!type || (!component.empty() && type->name() != component)) continue;
        // The call may rebind the list holding this one: nothing of it is read after.
        if (const ComponentType::Operation* call = type->FindOperation(operation)) {
            (*call)(*candidate);
            return;
        }
    }
    Log::Error("UI call on \"{}\": no component{}{} has the operation \"{}\"", object->name(),
               component.empty() ? "" : " ", component, operation);
}

bool FieldCodec<PersistentCall>::Read(const Json& in, PersistentCall& out, FieldContext& context) {
    const auto operation = in.is_object() ? in.find("operation") : in.end();
    if (!in.is_object() || operation == in.end() || !operation->is_string()) {
        context.Error("expected a call { \"target\", \"component\", \"operation\" }");
        return false;
    }
    // Filled locally and moved out at the end, so a failed read leaves the caller's call
    // unchanged.
    PersistentCall call;
    call.operation = operation->get<std::string>();
    if (auto target = in.find("target"); target != in.end()) {
        if (!FieldCodec<Handle<GameObject>>::Read(*target, call.target, context)) return false;
    }
    if (auto component = in.find("component"); component != in.end()) {
        if (!FieldCodec<std::string>::Read(*component, call.component, context)) return false;
    }
    out = std::move(call);
    return true;
}

void FieldCodec<PersistentCall>::Write(Json& out, const PersistentCall& value,
                                       FieldContext& context) {
    out = Json::object();
    FieldCodec<Handle<GameObject>>::Write(out["target"], value.target, context);
    // Left out when empty; Read then leaves it empty too, which again means any component type.
    if (!value.component.empty()) out["component"] = value.component;
    out["operation"] = value.operation;
}

}  // namespace engine
