#pragma once

#include <memory>

#include "platform/physics/Joint.h"

class btTypedConstraint;

namespace engine {

// Holds the two bodies in the pose they had relative to each other when the joint took hold.
class FixedJoint final : public Joint {
  public:
    FixedJoint();
    ~FixedJoint() override;

  protected:
    void Attach(btDiscreteDynamicsWorld& world, btRigidBody& own, btRigidBody* connected) override;
    void Detach(btDiscreteDynamicsWorld& world) override;

  private:
    std::unique_ptr<btTypedConstraint> constraint_;
};

}  // namespace engine
