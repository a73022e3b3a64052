/*
 * Binds a component to its object at construction, then decides when its life hooks run.
 * SetEnabled only records a flag; RefreshLiveState compares what the flag and the object now
 * require with what was last recorded, and calls hooks on a difference. Delayed calls and routines
 * go to the engine's scheduler, with the component passed as their owner.
 */
#include "platform/core/Component.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/log/Assert.h"
#include "platform/log/Log.h"

#include <typeinfo>
#include <utility>

namespace engine {

Component::Component() : owner_(TakeConstructingOwner()) {}

Component::~Component() = default;

GameObject& Component::TakeConstructingOwner() {
    // Taking the pointer also clears it, so a component built later without AddComponent finds
    // null and stops, rather than joining the previous object.
    GameObject* owner = std::exchange(constructingOwner_, nullptr);
    if (!owner) {
        FailInvariant("components are made by GameObject::AddComponent", __FILE__, __LINE__);
    }
    return *owner;
}

Transform& Component::transform() const {
    return owner_.transform();
}

Engine& Component::engine() const {
    return owner_.engine();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshLiveState();
}

void Component::RefreshLiveState() {
    if (destroying_ || !owner_.born()) return;
    if (!created_ && owner_.activeInHierarchy()) {
        // Set before the hook, so a refresh from inside OnCreate cannot create twice. A disabled
        // component is created too, as only the object's activity is asked.
        created_ = true;
        OnCreate();
    }
    // OnCreate may have switched its object or itself off, or destroyed itself.
    const bool live = !destroying_ && created_ && enabled_ && owner_.activeInHierarchy();
    if (live != live_) {
        // Recorded before the hooks, so a refresh made inside one compares against the new state
        // and does not repeat it.
        live_ = live;
        if (live) {
            OnEnable();
            engine().OnComponentLive(*this);
        } else {
            OnDisable();
        }
    }
    // Deactivating the object ends its routines, even those of a switched-off component;
    // switching the component off alone does not.
    if (!owner_.activeInHierarchy()) engine().scheduler().StopAllRoutines(*this);
}

void Component::Invoke(std::string_view operation, float delaySeconds, OperationArgument argument) {
    // The due time is absolute: at time 10, a delay of 2 gives 12.
    engine().scheduler().Invoke(*this, operation, engine().time().time() + delaySeconds, -1.0f,
                                std::move(argument));
}

void Component::InvokeRepeating(std::string_view operation, float delaySeconds,
                                float repeatSeconds) {
    engine().scheduler().Invoke(*this, operation, engine().time().time() + delaySeconds,
                                repeatSeconds > 0.0f ? repeatSeconds : -1.0f);
}

void Component::CancelInvoke() {
    engine().scheduler().CancelInvoke(*this, {});
}

void Component::CancelInvoke(std::string_view operation) {
    // To the scheduler an empty name means every operation, so it is stopped here.
    if (!operation.empty()) engine().scheduler().CancelInvoke(*this, operation);
}

bool Component::IsInvoking() const {
    return engine().scheduler().IsInvoking(*this, {});
}

bool Component::IsInvoking(std::string_view operation) const {
    return !operation.empty() && engine().scheduler().IsInvoking(*this, operation);
}

bool Component::CallOperation(std::string_view operation, const OperationArgument& argument) {
    // Looks up the object's most derived class, so a registration of its base class alone is not
    // found.
    const ComponentType* type = ComponentRegistry::Global().Find(typeid(*this));
    const ComponentType::Operation* call = type ? type->FindOperation(operation) : nullptr;
    if (!call) {
        Log::Error("{} on \"{}\" has no operation \"{}\"",
                   type ? type->name() : typeid(*this).name(), owner_.name(), operation);
        return false;
    }
    return (*call)(*this, argument);
}

RoutineId Component::StartRoutine(Routine routine) {
    return engine().scheduler().StartRoutine(*this, std::move(routine), engine().time());
}

void Component::StopRoutine(RoutineId id) {
    engine().scheduler().StopRoutine(id);
}

void Component::StopAllRoutines() {
    engine().scheduler().StopAllRoutines(*this);
}

}  // namespace engine
