#include "platform/ui/PersistentCall.h"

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
        if (!type || (!component.empty() && type->name() != component)) continue;
        if (!type->FindOperation(operation)) continue;
        candidate->CallOperation(operation);
        return;
    }
    Log::Error("UI call on \"{}\": no component{}{} has the operation \"{}\"", object->name(),
               component.empty() ? "" : " ", component, operation);
}

}  // namespace engine
