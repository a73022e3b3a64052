#pragma once

#include "enemies/ScriptRange.h"
#include "platform/core/Handle.h"
#include "platform/physics/CollisionListener.h"

namespace game {

class People;
class PeopleFall;

// The point the hero's shots and ropes aim at on a civilian (on layers::kCivilian, tagged "Girl"):
// a hostage's (`girl`) or a civilian's to catch (`girlFall`). It hands what reaches it on.
class GirlPoint : public ScriptRange, public engine::CollisionListener {
  public:
    engine::Handle<People> girl;
    engine::Handle<PeopleFall> girlFall;
    bool _oneTime = false;  // already caught

    // A web caught the civilian, once; `makeWeb`: a shot's or a tie's, which leaves a wall web.
    void Get(bool makeWeb);
    // A hostage's point takes any web; a civilian's only once its fall has gone on a moment.
    bool Catchable() const;
    // A rope touched the point: a hostage is struck. A civilian to catch is not hurt by it.
    void Kill();

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void OnStart() override;
};

}  // namespace game
