#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/physics/ForceMode.h"
#include "platform/physics/RigidbodyConstraints.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;

// Where a dynamic body's transform stands between physics steps: at the last step's pose, or
// (Interpolate) between the last two steps' poses by the time elapsed since, so that it moves
// smoothly when frames and steps do not line up. The body itself is always at the last step.
enum class RigidbodyInterpolation {
    None,
    Interpolate,
};

// A physics body on its object, shaped by the colliders on the object and under it, turning about
// the object's origin. A dynamic body moves under forces and writes its pose to the transform
// after every step; a kinematic body follows its transform, pushes dynamic bodies out of the way
// and reads a velocity of zero. Setting the transform of a dynamic body moves it there. Field
// changes take effect at the next step (or query: PhysicsWorld says when).
class Rigidbody final : public Component {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1.0f;
    // Fraction of velocity lost per second, as v / (1 + drag × dt) each step.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
    // World velocities, written back after every step; setting them takes effect before the next.
    glm::vec3 velocity{0.0f};
    // Radians per second about each world axis.
    glm::vec3 angularVelocity{0.0f};

    // Forces and accelerations act over the next step; impulses and velocity changes are added
    // at its start too. Frozen axes ignore them, and kinematic bodies ignore all of them.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // A push of the body's origin away from `explosionPosition`, falling off linearly with the
    // distance to nothing at `explosionRadius` (a radius of 0 pushes with full force at any
    // distance). The direction is taken from a point `upwardsModifier` below the explosion, so a
    // positive modifier also lifts.
    void AddExplosionForce(float explosionForce, const glm::vec3& explosionPosition,
                           float explosionRadius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // A sleeping body does not move until something touches it, pulls it or wakes it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    // Every position and rotation axis frozen.
    bool IsFrozen() const { return constraints == RigidbodyConstraints::FreezeAll; }

    // The physics module's own access to the Bullet body; none while the body is not simulated.
    btRigidBody* native() const { return body_.get(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> colliders_;  // solid colliders that shape the body
    int depth_ = 0;                     // in the hierarchy: parents are written back first
    bool shapeDirty_ = true;
    bool inWorld_ = false;
    // Requests gathered between steps.
    glm::vec3 pendingForce_{0.0f};
    glm::vec3 pendingVelocityChange_{0.0f};
    enum class SleepRequest { None, Sleep, Wake } sleepRequest_ = SleepRequest::None;
    // What Bullet was last given, to notice changes of the fields and the transform.
    bool configured_ = false;
    bool velocityDirty_ = false;
    float appliedMass_ = -1.0f, appliedDrag_ = -1.0f, appliedAngularDrag_ = -1.0f;
    float appliedStep_ = 0.0f;
    bool appliedGravity_ = false, appliedKinematic_ = false;
    int appliedLayer_ = -1;
    RigidbodyConstraints appliedConstraints_ = RigidbodyConstraints::None;
    glm::vec3 appliedVelocity_{0.0f}, appliedAngularVelocity_{0.0f};
    glm::mat4 appliedMatrix_{0.0f};
    // The poses of the last two steps, for interpolation; shown_ while the transform is between.
    glm::vec3 previousPosition_{0.0f}, currentPosition_{0.0f};
    glm::quat previousRotation_{1, 0, 0, 0}, currentRotation_{1, 0, 0, 0};
    bool interpolationShown_ = false;
};

}  // namespace engine
