/*
 * Registers the physics components and then creates them without naming their C++ types, first
 * through the registry and then from a scene file. The registry is global, so registration
 * outlives a single test and must bear being repeated. In the scene test the order is
 * registration, scene manager, load, one frame, and only then the look at the loaded fields.
 */
#include "PhysicsFixture.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterJoint.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsRegistration.h"
#include "platform/physics/SpringJoint.h"
#include "platform/scene/SceneManager.h"

namespace {

class PhysicsRegistrationTest : public testing_support::PhysicsFixture {};

// Finds the type by name, adds it to the object and checks that the component made is really a T.
// An unknown name gives false and adds nothing.
template <class T>
bool AddsByName(engine::GameObject& object, const char* name) {
    const engine::ComponentType* type = engine::ComponentRegistry::Global().Find(name);
    return type && dynamic_cast<T*>(&type->AddTo(object)) != nullptr;
}

TEST_F(PhysicsRegistrationTest, EveryTypeIsAddedByNameAndBodiesSleepByOperation) {
    engine::RegisterPhysicsComponents();
    engine::RegisterPhysicsComponents();  // again: harmless
    engine::GameObject& object = Create("named");
    // The body goes on first, because the three joints below are added to this same object. The
    // colliders each get an object of their own.
    EXPECT_TRUE(AddsByName<engine::Rigidbody>(object, "Rigidbody"));
    EXPECT_TRUE(AddsByName<engine::BoxCollider>(Create("box"), "BoxCollider"));
    EXPECT_TRUE(AddsByName<engine::SphereCollider>(Create("sphere"), "SphereCollider"));
    EXPECT_TRUE(AddsByName<engine::CapsuleCollider>(Create("capsule"), "CapsuleCollider"));
    EXPECT_TRUE(AddsByName<engine::MeshCollider>(Create("mesh"), "MeshCollider"));
    EXPECT_TRUE(AddsByName<engine::SpringJoint>(object, "SpringJoint"));
    EXPECT_TRUE(AddsByName<engine::FixedJoint>(object, "FixedJoint"));
    EXPECT_TRUE(AddsByName<engine::CharacterJoint>(object, "CharacterJoint"));

    auto* body = object.GetComponent<engine::Rigidbody>();
    // The operation is called by its name as text. The result says whether the call was accepted,
    // so the sleeping state is checked separately.
    EXPECT_TRUE(body->CallOperation("Sleep"));
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_TRUE(body->CallOperation("WakeUp"));
    EXPECT_FALSE(body->IsSleeping());
}

// Bodies, colliders and joints authored in a scene file: every field type the physics module
// adds (constraint names, joint limits, body references) reads back, and a bad value is
// reported while the rest of the object loads.
TEST_F(PhysicsRegistrationTest, ComponentsLoadFromSceneFiles) {
    // Component names have to be known before a scene that uses them is read.
    engine::RegisterPhysicsComponents();
    auto& scenes = engine.AddSystem<engine::SceneManager>(
        engine, std::string(TEST_SOURCE_DIR) + "/platform/physics/fixtures");
    scenes.LoadScene("Rig");
    // The objects are looked up only after a frame has run, to let the load finish.
    engine.Step();

    engine::GameObject* weight = engine.Find("Weight");
    engine::GameObject* anchor = engine.Find("Anchor");
    // Stops here if either object is absent, since everything below goes through these pointers.
    ASSERT_TRUE(weight && anchor);
    auto* body = weight->GetComponent<engine::Rigidbody>();
    EXPECT_FLOAT_EQ(body->mass, 2.0f);
    EXPECT_FLOAT_EQ(body->drag, 0.5f);
    EXPECT_EQ(body->constraints, engine::RigidbodyConstraints::FreezeRotation);
    EXPECT_TRUE(anchor->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_TRUE(anchor->GetComponent<engine::SphereCollider>()->isTrigger);
    EXPECT_EQ(weight->GetComponent<engine::BoxCollider>()->size, glm::vec3(0.5f));
    EXPECT_EQ(weight->GetComponent<engine::BoxCollider>()->center, glm::vec3(0, 0.1f, 0));

    auto* spring = weight->GetComponent<engine::SpringJoint>();
    // A body reference in the file must resolve to the very component on the other object, so the
    // pointers are compared.
    EXPECT_EQ(spring->connectedBody.Get(), anchor->GetComponent<engine::Rigidbody>());
    EXPECT_FLOAT_EQ(spring->maxDistance, 0.01f);
    EXPECT_FALSE(spring->autoConfigureConnectedAnchor);

    auto* ragdoll = weight->GetComponent<engine::CharacterJoint>();
    EXPECT_FLOAT_EQ(ragdoll->swing1Limit.limit, 30.0f);
    EXPECT_FLOAT_EQ(ragdoll->swing1Limit.bounciness, 0.1f);
    EXPECT_FLOAT_EQ(ragdoll->lowTwistLimit.limit, -15.0f);
    // The fixture holds an unusable value for this limit, and 70 is what the field had before
    // loading. The limits checked above loaded in spite of it.
    EXPECT_FLOAT_EQ(ragdoll->highTwistLimit.limit, 70.0f) << "a bad value keeps the default";
    ASSERT_EQ(errors.size(), 1u);
    // The single message must name the field, so that its author can find the bad value.
    EXPECT_NE(errors[0].find("highTwistLimit"), std::string::npos) << errors[0];
}

}  // namespace
