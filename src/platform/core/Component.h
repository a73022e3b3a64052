#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/OperationArgument.h"
#include "platform/core/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;

// A behaviour attached to a scene object. The engine calls the hooks below in the order of the
// frame (see Engine::Step): creation once the object is first active, enable/disable as the
// component goes live or not, the first-frame hook before its first frame step, then every frame
// the physics-step, frame and after-frame steps while it is enabled on an active object.
class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return owner_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }

    // Delayed calls of an operation registered by name for this component's type. They run on
    // scaled time and are cancelled when the component is destroyed. An operation taking an
    // argument is given `argument`; one of the wrong kind is logged when due, and not called.
    void Invoke(std::string_view operation, float delaySeconds, OperationArgument argument = {});
    void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view operation) const;
    // Calls a registered operation now; logs an error and answers false when there is none or
    // it does not take `argument`.
    bool CallOperation(std::string_view operation, const OperationArgument& argument = {});

    // Starts a step routine; it runs at once up to its first wait. Routines stop when the
    // component is destroyed or its object is deactivated.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

  protected:
    // Binds the object AddComponent is attaching to; made anywhere else, it stops the process
    // with a logged error rather than run without an object.
    Component();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The default step hooks take the component off the engine's step lists, so a component
    // pays only for the steps it overrides.
    virtual void OnFixedUpdate() { steps_ &= ~kFixedStep; }
    virtual void OnUpdate() { steps_ &= ~kFrameStep; }
    virtual void OnLateUpdate() { steps_ &= ~kAfterFrameStep; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class Engine;
    friend class GameObject;

    enum StepBits : uint8_t { kFixedStep = 1, kFrameStep = 2, kAfterFrameStep = 4 };

    // Creation, enable and disable, as the component's object and enabled flag now require.
    void RefreshLiveState();

    // Set just before construction by GameObject::AddComponent, so the owner can be bound
    // without every component constructor passing it along; taken by the first constructor.
    static inline GameObject* constructingOwner_ = nullptr;
    static GameObject& TakeConstructingOwner();

    GameObject& owner_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;
    uint8_t steps_ = kFixedStep | kFrameStep | kAfterFrameStep;
};

}  // namespace engine

// Component's templates need the whole GameObject; it defines them.
#include "platform/core/GameObject.h"
