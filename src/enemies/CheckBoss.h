#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/CollisionListener.h"

namespace game {

// The stop line of the push-back brute: the first boss body part pushed into it halts its boss,
// and the finish hint asks the player for a charged web ball.
class CheckBoss : public engine::Component, public engine::CollisionListener {
  public:
    engine::Handle<engine::GameObject> bossFinishText;
    bool flag = false;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
