#pragma once

#include "enemies/ScriptRange.h"
#include "platform/core/Handle.h"
#include "platform/physics/CollisionListener.h"

namespace game {

class People;

// The point the hero's shots and ropes aim at on a civilian (on layers::kCivilian, tagged "Girl");
// it hands what strikes it on to its civilian.
class GirlPoint : public ScriptRange, public engine::CollisionListener {
  public:
    engine::Handle<People> girl;

    // A rope touched the point: the civilian is struck.
    void Kill();

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void OnStart() override;
};

}  // namespace game
