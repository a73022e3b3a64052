/*
 * Puts a collider into the physics world of its object when enabled and takes it out when disabled
 * or destroyed, and keeps a cached list of the contact listeners around it. Removal goes through
 * world_, so a collider that no world holds skips it.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/BulletSupport.h"
#include "platform/physics/CollisionListener.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->Remove(*this);
}

void Collider::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Of(*this)) world->Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

// Works at two levels: a repeated call with the same step returns at once, and a new step only
// hashes the component ids. The list is rebuilt when that hash differs, which spares a
// dynamic_cast per component on quiet steps.
const std::vector<Collider::Listener>& Collider::Listeners(uint64_t step) {
    if (step == listenersStep_) return listeners_;
    listenersStep_ = step;
    const GameObject* own = &gameObject();
    const GameObject* carrier = attachedBody_ ? &attachedBody_->gameObject() : nullptr;
    // With the body on the collider's own object, both pointers match; dropping one keeps its
    // listeners from being listed, and called, twice.
    if (carrier == own) carrier = nullptr;
    // Component ids never repeat, so a mix of them changes whenever a component comes or goes.
    uint64_t signature = 1469598103934665603ull;
    for (const GameObject* object : {own, carrier}) {
        if (!object) continue;
        for (const auto& component : object->components()) {
            const ObjectId id = component->Id();
            signature =
                (signature ^ ((uint64_t{id.index} << 32) | id.generation)) * 1099511628211ull;
        }
    }
    if (signature == listenersSignature_) return listeners_;
    listenersSignature_ = signature;
    listeners_.clear();
    for (const GameObject* object : {own, carrier}) {
        if (!object) continue;
        for (const auto& component : object->components()) {
            if (auto* listener = dynamic_cast<CollisionListener*>(component.get()))
                listeners_.push_back({component.get(), listener});
        }
    }
    return listeners_;
}

}  // namespace engine
