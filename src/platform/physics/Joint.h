#pragma once

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/physics/Rigidbody.h"

class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine {

class PhysicsWorld;

// Ties the body on this object to `connectedBody`, or to a fixed point in the world when there is
// none. A joint needs a Rigidbody on its object; it is destroyed with either body.
class Joint : public Component {
  public:
    ~Joint() override;

    Handle<Rigidbody> connectedBody;
    // Where the joint holds this body, in the object's own space.
    glm::vec3 anchor{0.0f};
    // Where it holds the connected body, in that body's space (world space without one). While
    // autoConfigureConnectedAnchor is set it is computed when the joint takes hold, so that
    // both anchors start at the same point.
    glm::vec3 connectedAnchor{0.0f};
    bool autoConfigureConnectedAnchor = true;
    // Whether the two joined bodies still collide with each other.
    bool enableCollision = false;
    // Kept for scene files; Bullet's solver has no such pass.
    bool enablePreprocessing = true;
    // Scales of this body's inverse mass and inertia (and the connected body's) as the joint sees
    // them: a larger scale makes that body give way more.
    float massScale = 1.0f;
    float connectedMassScale = 1.0f;

    Rigidbody* body() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

    // The Bullet side of a joint, run by the physics world. Attach runs once both bodies are
    // simulated, Detach when either leaves; `connected` is null for a joint to the world.
    virtual void Attach(btDiscreteDynamicsWorld& world, btRigidBody& own,
                        btRigidBody* connected) = 0;
    virtual void Detach(btDiscreteDynamicsWorld& world) = 0;
    virtual void BeforeStep(float) {}
    virtual void AfterStep() {}

    // World positions of the two anchors as the transforms stand now.
    glm::vec3 WorldAnchor() const;
    glm::vec3 WorldConnectedAnchor() const;

  private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    // The bodies the joint holds in Bullet; it takes hold again when either changes.
    Handle<Rigidbody> attachedOwn_, attachedConnected_;
    bool attached_ = false;
    bool missingBodyReported_ = false;
};

}  // namespace engine
