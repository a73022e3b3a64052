#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Animator;
}

namespace game {

class Bullet;
class Enemy;

// A cannon worked by the enemy nearest to it: once that enemy starts running it stays at the
// cannon, and two seconds later the cannon fires a ball every `timeToShoot`, turning to follow
// the hero. Its operator's death silences it and neutralises every ball still flying.
class Cannon : public engine::Component {
  public:
    float timeToShoot = 1.0f;
    engine::Handle<Enemy> myEnemy;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::GameObject> shootPoint;
    engine::TemplateRef vfx;
    engine::TemplateRef bullet;  // carries a Bullet
    engine::Handle<engine::GameObject> targetRotation;
    std::vector<engine::Handle<Bullet>> bullets;
    bool _shoot = false;
    bool _die = false;

    // The operator is running: fix it at the cannon and start firing (once).
    void GameStarted();
    // The operator died.
    void Cancel();

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    engine::Routine Firing();
    void Shoot();
};

}  // namespace game
