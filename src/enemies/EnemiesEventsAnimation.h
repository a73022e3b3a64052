#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace game {

class Bomb;
class Boss;
class Bow;
class Enemy;

// The receiver of the animation events of an enemy, a boss or a mechanical arm: the clips call
// its operations by name at the moments a bomb is taken in hand and thrown, an arrow is loosed,
// a shooter turns runner, or an arm fires. Once its owner is gone (`Kill`) every event does
// nothing.
class EnemiesEventsAnimation : public engine::Component {
  public:
    engine::Handle<Enemy> enemy;  // the owner, when an enemy
    engine::Handle<Bow> bow;
    engine::Handle<Boss> boss;  // the owner, when a boss
    engine::Handle<engine::GameObject> rightHand, leftBomb;
    engine::TemplateRef bomb;  // carries a Bomb
    bool runAfterShooting = false;
    float timeToShoot = 1.0f;  // seconds between an arm's shots
    bool arm = false;          // drives a mechanical arm's shooting
    int shootCount = 0;        // further arm shots after the first
    std::vector<engine::Handle<Bomb>> allBomb;
    engine::Handle<Bomb> _bombWeHave;
    bool _stope = false;  // an arm shot is pending
    bool _killed = false;

    void TakeRightBomb();
    void TakeLeftBomb();
    void ShootBomb();
    void ShootArrow();
    // A shooter drops its gun and runs in to attack at close range.
    void RunAfterShooting();
    void ArmStartShoot();
    // Delayed: pulses "Shoot" on this object's animator, `shootCount` more times `timeToShoot`
    // apart.
    void ArmStartShooting();
    void ArmStopShooting();
    // The owner is gone: every bomb this relay made goes off without hurting the hero.
    void Kill();

  private:
    void TakeBomb(const engine::Handle<engine::GameObject>& hand);
};

}  // namespace game
