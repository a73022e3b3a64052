#include "platform/physics/PhysicsRegistration.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/SpringJoint.h"

namespace engine {

void RegisterPhysicsComponents() {
    auto& registry = ComponentRegistry::Global();
    registry.Register<Rigidbody>("Rigidbody")
        .Operation("Sleep", &Rigidbody::Sleep)
        .Operation("WakeUp", &Rigidbody::WakeUp);
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<MeshCollider>("MeshCollider");
    registry.Register<SpringJoint>("SpringJoint");
    registry.Register<FixedJoint>("FixedJoint");
    registry.Register<CharacterJoint>("CharacterJoint");
}

}  // namespace engine
