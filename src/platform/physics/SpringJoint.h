#pragma once

#include "platform/physics/Joint.h"

namespace engine {

// Keeps the distance between the two anchors within [minDistance, maxDistance]. Inside that band
// no force acts; outside it a spring pulls the distance back to the nearer edge, damped along the
// line between the anchors. Solved implicitly each step, so stiff springs stay stable.
class SpringJoint final : public Joint {
  public:
    float spring = 10.0f;
    float damper = 0.2f;
    float minDistance = 0.0f;
    float maxDistance = 0.0f;
    // Kept for scene files: the band above already gives the slack.
    float tolerance = 0.025f;

  protected:
    void Attach(btDiscreteDynamicsWorld& world, btRigidBody& own, btRigidBody* connected) override;
    void Detach(btDiscreteDynamicsWorld& world) override;
    void BeforeStep(float dt) override;

  private:
    btRigidBody* own_ = nullptr;
    btRigidBody* connected_ = nullptr;
};

}  // namespace engine
