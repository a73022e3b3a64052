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

    // A short stiff spring that holds a body at a point of another: pins, ties, a climb.
    struct Pin {
        float minDistance, maxDistance, spring, damper, massScale;
    };
    // Holds this body at `body`'s origin (the world point where there is none) with `pin`'s
    // settings; the two bodies still collide.
    void PinTo(Rigidbody* body, const Pin& pin);

  protected:
    void Attach(btDiscreteDynamicsWorld& world, btRigidBody& own, btRigidBody* connected) override;
    void Detach(btDiscreteDynamicsWorld& world) override;
    void BeforeStep(float dt) override;

  private:
    btRigidBody* own_ = nullptr;
    btRigidBody* connected_ = nullptr;
};

}  // namespace engine
