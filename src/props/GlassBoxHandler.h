#pragma once

#include "platform/core/Component.h"
#include "platform/physics/CollisionListener.h"

namespace game {

// A glass box holding its first child (a key, a chest) until a kettlebell smashes it.
class GlassBoxHandler : public engine::Component, public engine::CollisionListener {
  public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    // A thrown or tied kettlebell may fly as a trigger.
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void OnStart() override;

  private:
    void HitBy(const engine::GameObject& other);
    bool broken_ = false;
};

}  // namespace game
