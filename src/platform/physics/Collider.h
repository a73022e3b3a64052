#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class CollisionListener;
class PhysicsWorld;
class Rigidbody;

// A shape that takes part in physics. Its object's layer is its layer. A solid collider on or
// under an object with a body moves with that body; one without a body is static scenery (it
// still follows its object when the object is moved). A trigger reports what enters it and
// pushes nothing. Field changes take effect at the next physics step or query. A collider under
// the body's object keeps the offset from the body it had when the body's shape was last built
// (when a collider of that body came, went or changed).
class Collider : public Component {
  public:
    ~Collider() override;

    bool isTrigger = false;
    // Offset of the shape in the object's own space.
    glm::vec3 center{0.0f};

    // The body this collider moves with, if any.
    Rigidbody* attachedRigidbody() const { return attachedBody_; }

  protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

    // The shape centred on the collider's origin, its dimensions multiplied by `scale` (the
    // object's world scale, made positive).
    virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
    // The shape's dimensions; when they change the shape is built again.
    virtual std::array<float, 4> ShapeParameters() const = 0;

  private:
    friend class ContactTracker;
    friend class PhysicsWorld;

    struct Listener {
        Handle<Component> component;
        CollisionListener* listener;
    };
    // The contact listeners on this collider's object and on its body's object, looked at once
    // per physics step and found again only when the components there have changed.
    const std::vector<Listener>& Listeners(uint64_t step);

    PhysicsWorld* world_ = nullptr;
    Rigidbody* attachedBody_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    // Own collision object of a trigger or of static scenery; body colliders share their body's.
    std::unique_ptr<btCollisionObject> object_;
    bool attachmentDirty_ = true;
    bool shapeDirty_ = true;
    // What Bullet was last given, to notice field, layer and transform changes.
    std::array<float, 4> appliedShape_{};
    glm::vec3 appliedCenter_{0.0f};
    glm::vec3 appliedScale_{1.0f};
    glm::mat4 appliedMatrix_{0.0f};
    bool appliedTrigger_ = false;
    int appliedLayer_ = -1;
    std::vector<Listener> listeners_;
    uint64_t listenersSignature_ = 0;
    uint64_t listenersStep_ = 0;
};

}  // namespace engine
