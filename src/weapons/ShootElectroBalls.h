#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace game {

class Boss;

// The shielded flyer's electro-ball volleys: once started, a ball from each launch point in turn,
// `timeToShoot` apart; a use of the third point ends a volley and pauses 2 s. When `timeToHit`
// volleys are spent the boss comes down.
class ShootElectroBalls : public engine::Component {
  public:
    engine::Handle<Boss> boss;
    engine::TemplateRef electroBall;  // carries a Bomb
    std::vector<engine::Handle<engine::GameObject>> ballPoint;
    int timeToHit = 3;
    int _ballIndex = 0;
    bool _shoot = false;
    float timeToShoot = 0.3f;
    float _shootTime = 0.0f;

    // Animation event: the volleys begin.
    void ShootBall();

  protected:
    void OnUpdate() override;

  private:
    void Shoot();
    void Stop();
};

}  // namespace game
