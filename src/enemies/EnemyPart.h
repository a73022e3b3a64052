#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "enemies/ScriptRange.h"
#include "platform/core/Handle.h"
#include "platform/physics/Rigidbody.h"

namespace game {

class Armor;
class Boss;
class Enemy;
class IronArm;

// The names an `EnemyPart` gives its part, compared exactly: enemies name theirs in lower case,
// bosses capitalised.
namespace bodyParts {
constexpr std::string_view kHead = "head", kHips = "hips", kLeg = "leg";
constexpr std::string_view kBossHead = "Head", kBossHips = "Hips", kBossLeg = "Leg";
}  // namespace bodyParts

// One ragdoll body of an enemy or a boss. It names the part (`bodyParts`) and decides what a hit on
// it does: tear off a mechanical arm, knock off an armour piece, or pass the web on to its owner.
class EnemyPart : public ScriptRange {
  public:
    engine::Handle<Enemy> parent;
    engine::Handle<Boss> boss;
    std::string part;
    bool _oneTime = false;
    engine::Handle<engine::Rigidbody> Rigid;
    engine::Handle<Armor> armor;
    std::vector<engine::Handle<IronArm>> arms;

    // A first shot's web reached this part. `isArmor` tells whether protection took it (an armour
    // piece or an arm came off) instead of the body. The result is what the web's rope runs
    // when it goes (the enemy's ActivateGravity), or empty.
    std::function<void()> Stuck(bool& isArmor, bool useGrav, bool tillingWithEnemey,
                                bool tillingWithSelf);
    // A web sticks to this part whatever it wears.
    std::function<void()> Stuck(bool useGrav, bool tillingWithEnemey, bool tillingWithSelf);
    // Knock off this part's armour piece / tear off one of its arms; true if something came off.
    bool CheckArmor();
    bool CheckArms();
    // A dropped object landed on this part.
    void GitHitWithBox();
    // This is the part a rope holds.
    void WhatPart();
    // Hands the enemy's arms to a "hips" part and tells every arm which parts it protects.
    void ConnectArms();

  protected:
    void OnStart() override;

  private:
    void ReleaseArmor();
};

}  // namespace game
