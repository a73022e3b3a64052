/*
 * Describes the physics components to the global ComponentRegistry: the name of each type, its
 * fields as pointers to members, and the names of its enum values. Two templates register what
 * colliders and joints have in common and return the builder, to which RegisterPhysicsComponents
 * chains the fields of the concrete type. The JSON codec for SoftJointLimit is also defined here,
 * for the limit fields of the character joint.
 */
#include "platform/physics/PhysicsRegistration.h"

#include <nlohmann/json.hpp>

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

// Reads into a local that starts from the struct's defaults and assigns it to out only at the end,
// so a failed read leaves out unchanged. Members absent from the object become 0 and do not keep
// their earlier value: {"bounciness": 0.5} read over a limit of -20 gives limit 0.
bool FieldCodec<SoftJointLimit>::Read(const Json& in, SoftJointLimit& out, FieldContext& context) {
    SoftJointLimit limit;
    if (in.is_object()) {
        // Pairs each key with a pointer to member so one loop body serves them all. Keys not in
        // this table are ignored.
        for (auto [key, member] :
             {std::pair{"limit", &SoftJointLimit::limit},
              std::pair{"bounciness", &SoftJointLimit::bounciness},
              std::pair{"contactDistance", &SoftJointLimit::contactDistance}}) {
            // The contains test has to come first: indexing a const Json object with a key it
            // lacks is undefined in nlohmann::json.
            if (in.contains(key) && !FieldCodec<float>::Read(in[key], limit.*member, context))
                return false;
        }
    } else if (!FieldCodec<float>::Read(in, limit.limit, context)) {
        return false;
    }
    out = limit;
    return true;
}

// Writes the object form with all members, whatever form was read: a limit loaded from the plain
// number 40 comes out as an object with limit 40 and two zeros.
void FieldCodec<SoftJointLimit>::Write(Json& out, const SoftJointLimit& value,
                                       FieldContext& context) {
    // Replaces whatever out held, so no old keys survive and the indexing below creates the
    // members in a fresh object.
    out = Json::object();
    FieldCodec<float>::Write(out["limit"], value.limit, context);
    FieldCodec<float>::Write(out["bounciness"], value.bounciness, context);
    FieldCodec<float>::Write(out["contactDistance"], value.contactDistance, context);
}

namespace {

// Fields every collider shares, then the shape's own.
template <class T>
ComponentTypeBuilder<T> RegisterCollider(const char* name) {
    // The member pointers belong to the base class, so T must derive from Collider. Returning the
    // builder lets the caller go on with Field calls for its own type.
    return ComponentRegistry::Global()
        .Register<T>(name)
        .Field("isTrigger", &Collider::isTrigger)
        .Field("center", &Collider::center);
}

// Fields every joint shares, then the joint's own.
template <class T>
ComponentTypeBuilder<T> RegisterJoint(const char* name) {
    // As with colliders, T must derive from Joint. A new field shared by the joints is added here
    // once and then reaches every type registered through this function.
    return ComponentRegistry::Global()
        .Register<T>(name)
        .Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor)
        .Field("connectedAnchor", &Joint::connectedAnchor)
        .Field("enableCollision", &Joint::enableCollision)
        .Field("enablePreprocessing", &Joint::enablePreprocessing)
        .Field("massScale", &Joint::massScale)
        .Field("connectedMassScale", &Joint::connectedMassScale);
}

}  // namespace

// The strings are separate from the C++ names, so a member can be renamed while its string stays
// the same. A field left out here is not known to the registry through this code.
void RegisterPhysicsComponents() {
    auto& registry = ComponentRegistry::Global();
    using C = RigidbodyConstraints;
    // The combined values have names of their own beside the single axes. A value added to the
    // enum needs an entry here to be known by name.
    registry.Enum<C>({{"None", C::None},
                      {"FreezePositionX", C::FreezePositionX},
                      {"FreezePositionY", C::FreezePositionY},
                      {"FreezePositionZ", C::FreezePositionZ},
                      {"FreezeRotationX", C::FreezeRotationX},
                      {"FreezeRotationY", C::FreezeRotationY},
                      {"FreezeRotationZ", C::FreezeRotationZ},
                      {"FreezePosition", C::FreezePosition},
                      {"FreezeRotation", C::FreezeRotation},
                      {"FreezeAll", C::FreezeAll}});
    registry.Enum<RigidbodyInterpolation>({{"None", RigidbodyInterpolation::None},
                                           {"Interpolate", RigidbodyInterpolation::Interpolate}});
    // Sleep and WakeUp are methods, so they are registered as operations instead of fields. The
    // body's velocity is not among the fields.
    registry.Register<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("constraints", &Rigidbody::constraints)
        .Field("interpolation", &Rigidbody::interpolation)
        .Operation("Sleep", &Rigidbody::Sleep)
        .Operation("WakeUp", &Rigidbody::WakeUp);
    RegisterCollider<BoxCollider>("BoxCollider").Field("size", &BoxCollider::size);
    RegisterCollider<SphereCollider>("SphereCollider").Field("radius", &SphereCollider::radius);
    RegisterCollider<CapsuleCollider>("CapsuleCollider")
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    // Only the flag is a field; vertices and triangles are private and come in through SetMesh.
    RegisterCollider<MeshCollider>("MeshCollider").Field("convex", &MeshCollider::convex);
    RegisterJoint<SpringJoint>("SpringJoint")
        .Field("spring", &SpringJoint::spring)
        .Field("damper", &SpringJoint::damper)
        .Field("minDistance", &SpringJoint::minDistance)
        .Field("maxDistance", &SpringJoint::maxDistance)
        .Field("tolerance", &SpringJoint::tolerance);
    // Has no settings beyond the shared joint fields, so nothing is chained.
    RegisterJoint<FixedJoint>("FixedJoint");
    // The two twist and two swing limits are SoftJointLimit values, the type the codec above reads
    // and writes.
    RegisterJoint<CharacterJoint>("CharacterJoint")
        .Field("axis", &CharacterJoint::axis)
        .Field("swingAxis", &CharacterJoint::swingAxis)
        .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .Field("swing1Limit", &CharacterJoint::swing1Limit)
        .Field("swing2Limit", &CharacterJoint::swing2Limit)
        .Field("enableProjection", &CharacterJoint::enableProjection)
        .Field("projectionDistance", &CharacterJoint::projectionDistance)
        .Field("projectionAngle", &CharacterJoint::projectionAngle);
}

}  // namespace engine
