#include "PhysicsFixture.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/physics/SpringJoint.h"

namespace {

class PhysicsRegistrationTest : public testing_support::PhysicsFixture {};

template <class T>
bool AddsByName(engine::GameObject& object, const char* name) {
    const engine::ComponentType* type = engine::ComponentRegistry::Global().Find(name);
    return type && dynamic_cast<T*>(&type->AddTo(object)) != nullptr;
}

TEST_F(PhysicsRegistrationTest, EveryTypeIsAddedByNameAndBodiesSleepByOperation) {
    engine::RegisterPhysicsComponents();
    engine::RegisterPhysicsComponents();  // again: harmless
    engine::GameObject& object = Create("named");
    EXPECT_TRUE(AddsByName<engine::Rigidbody>(object, "Rigidbody"));
    EXPECT_TRUE(AddsByName<engine::BoxCollider>(Create("box"), "BoxCollider"));
    EXPECT_TRUE(AddsByName<engine::SphereCollider>(Create("sphere"), "SphereCollider"));
    EXPECT_TRUE(AddsByName<engine::CapsuleCollider>(Create("capsule"), "CapsuleCollider"));
    EXPECT_TRUE(AddsByName<engine::MeshCollider>(Create("mesh"), "MeshCollider"));
    EXPECT_TRUE(AddsByName<engine::SpringJoint>(object, "SpringJoint"));
    EXPECT_TRUE(AddsByName<engine::FixedJoint>(object, "FixedJoint"));
    EXPECT_TRUE(AddsByName<engine::CharacterJoint>(object, "CharacterJoint"));

    auto* body = object.GetComponent<engine::Rigidbody>();
    EXPECT_TRUE(body->CallOperation("Sleep"));
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_TRUE(body->CallOperation("WakeUp"));
    EXPECT_FALSE(body->IsSleeping());
}

}  // namespace
