#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Animator;
}

namespace game {

class Bomb;
class Boss;

// A boss's box throws from either hand, and the end of a gunner's phase, driven by the boss's
// animation events. A boss pinned to a wall neither takes nor throws boxes.
class ArmBoss : public engine::Component {
  public:
    engine::Handle<Boss> boss;
    engine::Handle<engine::GameObject> rightPoint, leftPoint;
    engine::TemplateRef box;  // carries a Bomb
    engine::Handle<Bomb> _rightBox, _leftBox;
    bool _done = false;

    // Animation events.
    void RightShow();
    void RightShoot();
    void LeftShow();
    void LeftShoot();
    void walk();
    void NormalBossWalk();
    void StopGunner();

  private:
    bool Pinned() const;
    void Show(engine::Handle<engine::GameObject>& hand, engine::Handle<Bomb>& held);
    void Shoot(engine::Handle<Bomb>& held);
    Boss* OwnBoss() const;
    engine::Animator* BossAnimator() const;
};

}  // namespace game
