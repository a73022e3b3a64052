#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/physics/CollisionListener.h"

namespace engine {
class Rigidbody;
}

namespace game {

// A cage holding its first child while a kettlebell weighs it down inside: the kettlebell pulled
// out of the cage's trigger releases the content for good.
class CageHandler : public engine::Component, public engine::CollisionListener {
  public:
    engine::Handle<engine::Rigidbody> rb;
    bool flag = false;  // released

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  protected:
    void OnStart() override;

  private:
    // In a bonus level, the body of the first child.
    void TakeContent();
    // The content's body, with one warning when there is none.
    engine::Rigidbody* Content();
    bool warned_ = false;
};

}  // namespace game
