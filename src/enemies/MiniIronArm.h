#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace game {

class BowArrow;
class Enemy;

// The box-throwing tip of an enemy's mechanical arm. Two partner arms take turns: each box shot
// hands over to the partner 1.5 s later, and the enemy starts running after its first box.
class MiniIronArm : public engine::Component {
  public:
    engine::Handle<engine::GameObject> boxPoint;
    engine::TemplateRef box;  // carries a BowArrow
    bool autoShoot = false;   // waits for its partner's turn
    engine::Handle<Enemy> parent;
    engine::Handle<MiniIronArm> otherArm;
    int shootNum = 3;
    engine::Handle<BowArrow> _boxGetIt;

    // The enemy's group started.
    void StartShooting();
    // Animation events.
    void BoxShow();
    void BoxShoot();
    void Kill();

  protected:
    void OnUpdate() override;

  private:
    void SetArmBool(const char* name, bool value);
    void TakeTurn();
};

}  // namespace game
