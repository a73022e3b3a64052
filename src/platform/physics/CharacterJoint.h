#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/physics/Joint.h"

class btGeneric6DofSpring2Constraint;

namespace engine {

// An angle limit in degrees; the other members are kept for scene files.
struct SoftJointLimit {
    float limit = 0.0f;
    float bounciness = 0.0f;
    float contactDistance = 0.0f;
};

// In files: {"limit": 40} (the other members optional), or the limit alone as a number.
template <>
struct FieldCodec<SoftJointLimit> {
    static bool Read(const Json& in, SoftJointLimit& out, FieldContext& context);
    static void Write(Json& out, const SoftJointLimit& value, FieldContext& context);
};

// A ball joint for ragdolls: the anchors stay together, the body twists about `axis` between the
// low and high twist limits and swings about `swingAxis` (swing 1) and about the axis at right
// angles to both (swing 2) within their limits, measured from the pose the joint took hold in.
// With projection on, a body that drifts further than projectionDistance from its anchor is put
// back on it after the step.
class CharacterJoint final : public Joint {
  public:
    CharacterJoint();
    ~CharacterJoint() override;

    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    glm::vec3 swingAxis{0.0f, 1.0f, 0.0f};
    SoftJointLimit lowTwistLimit{-20.0f};
    SoftJointLimit highTwistLimit{70.0f};
    SoftJointLimit swing1Limit{40.0f};
    SoftJointLimit swing2Limit{40.0f};
    bool enableProjection = false;
    float projectionDistance = 0.1f;
    // Kept for scene files: projection corrects position only.
    float projectionAngle = 180.0f;

  protected:
    void Attach(btDiscreteDynamicsWorld& world, btRigidBody& own, btRigidBody* connected) override;
    void Detach(btDiscreteDynamicsWorld& world) override;
    void BeforeStep(float dt) override;
    void AfterStep() override;

  private:
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint_;
};

}  // namespace engine
