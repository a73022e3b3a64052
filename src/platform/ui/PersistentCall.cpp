/*
 * Finds, runs, loads and saves calls that data binds to an operation by name. Invoke repeats the
 * lookup on each run instead of caching a receiver, so it acts on the components the target has at
 * that moment. Loading uses the same lookup, FindCall, to check the argument against the operation
 * the call would reach, which is why Read fills in target, component and operation before it turns
 * to the argument.
 */
#include "platform/ui/PersistentCall.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <typeinfo>

#include "platform/core/ComponentRegistry.h"
#include "platform/log/Log.h"

namespace engine {

namespace {

// The operation a call on `object` would reach, as Invoke finds it, and its component.
std::pair<Component*, const ComponentType::Operation*> FindCall(const GameObject& object,
                                                                const std::string& component,
                                                                const std::string& operation) {
    const ComponentRegistry& registry = ComponentRegistry::Global();
    for (const auto& candidate : object.components()) {
        const ComponentType* type = registry.Find(typeid(*candidate));
        // Unregistered types are skipped. A matching type without the operation does not end the
        // search, and of several components that qualify the first in the object's order wins.
        if (!type || (!component.empty() && type->name() != component)) continue;
        if (const ComponentType::Operation* call = type->FindOperation(operation))
            return {candidate.get(), call};
    }
    return {nullptr, nullptr};
}

// Checks the authored argument against the operation the call reaches and converts it to the
// kind that operation takes. A target outside the file, or without the operation yet, is left to
// the call itself to report.
bool CheckArgument(const Json& in, PersistentCall& call, FieldContext& context) {
    const auto authored = in.find("argument");
    // Keeps its default when the entry has no "argument" key and is still checked below, so an
    // operation that needs one fails with "none" in the message.
    OperationArgument value;
    if (authored != in.end() && !ArgumentFromJson(*authored, value)) {
        context.Error(fmt::format("\"{}\": the argument {} is not an int, float, bool or string",
                                  call.operation, authored->dump()));
        return false;
    }
    const GameObject* target = call.target.Get();
    const ComponentType::Operation* operation =
        target ? FindCall(*target, call.component, call.operation).second : nullptr;
    // With no operation to compare against, the argument keeps the kind it was written in and
    // loading goes on.
    if (!operation) {
        call.argument = std::move(value);
        return true;
    }
    if (!ConvertArgument(value, operation->argument, call.argument)) {
        context.Error(fmt::format("\"{}\" takes {}, but the entry gives {}", operation->label,
                                  DescribeKind(operation->argument),
                                  authored == in.end() ? "none" : authored->dump()));
        return false;
    }
    return true;
}

}  // namespace

void PersistentCall::Invoke() const {
    GameObject* object = target.Get();
    if (!object) {
        Log::Error("UI call \"{}\": its target object is missing", operation);
        return;
    }
    // The call may rebind the list holding this one: nothing of it is read after.
    if (auto [receiver, call] = FindCall(*object, component, operation); call) {
        (*call)(*receiver, argument);
        return;
    }
    // The two middle placeholders are a space and the component name: "no component Slider has the
    // operation", or "no component has the operation" when the name is empty.
    Log::Error("UI call on \"{}\": no component{}{} has the operation \"{}\"", object->name(),
               component.empty() ? "" : " ", component, operation);
}

bool FieldCodec<PersistentCall>::Read(const Json& in, PersistentCall& out, FieldContext& context) {
    const auto operation = in.is_object() ? in.find("operation") : in.end();
    if (!in.is_object() || operation == in.end() || !operation->is_string()) {
        context.Error("expected a call { \"target\", \"component\", \"operation\" }");
        return false;
    }
    // Filled in locally and moved to out only after every check has passed, so a failed read
    // leaves the caller's value as it was.
    PersistentCall call;
    call.operation = operation->get<std::string>();
    if (auto target = in.find("target"); target != in.end()) {
        if (!FieldCodec<Handle<GameObject>>::Read(*target, call.target, context)) return false;
    }
    if (auto component = in.find("component"); component != in.end()) {
        if (!FieldCodec<std::string>::Read(*component, call.component, context)) return false;
    }
    if (!CheckArgument(in, call, context)) return false;
    out = std::move(call);
    return true;
}

// An empty component and an argument of kind None are left out, matching the keys Read accepts as
// absent.
void FieldCodec<PersistentCall>::Write(Json& out, const PersistentCall& value,
                                       FieldContext& context) {
    out = Json::object();
    FieldCodec<Handle<GameObject>>::Write(out["target"], value.target, context);
    if (!value.component.empty()) out["component"] = value.component;
    out["operation"] = value.operation;
    if (KindOf(value.argument) != ArgumentKind::None)
        ArgumentToJson(value.argument, out["argument"]);
}

}  // namespace engine
