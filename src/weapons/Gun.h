#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Animator;
}

namespace game {

class Boss;

// The gunner boss's twin guns: each shot event fires both muzzles until `shootCount` runs out;
// then each throw event throws one gun at the hero, the left one first, and the boss walks.
class Gun : public engine::Component {
  public:
    engine::Handle<Boss> boss;
    engine::Handle<engine::GameObject> rightPoint, leftPoint;
    engine::TemplateRef smoke;
    int shootCount = 4;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::GameObject> rightGun, letGun;
    engine::TemplateRef gun;     // a thrown gun, carries a Bomb
    engine::TemplateRef bullet;  // a shot, carries a Bomb
    bool IsGunThrowed = false;

    // Animation events.
    void GunShoot();
    void ThrowGun();

  private:
    void Throw(engine::Handle<engine::GameObject>& held);
};

}  // namespace game
