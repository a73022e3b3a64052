#include "hero/HeroComponents.h"

#include "enemies/Enemy.h"
#include "hero/HandAnimationManager.h"
#include "hero/Player.h"
#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"

namespace game {

void RegisterHeroComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<Player>("Player")
        .Field("fallEffect", &Player::fallEffect)
        .Field("nullPlayerActionDelay", &Player::nullPlayerActionDelay)
        .Field("castRaduis", &Player::castRaduis)
        .Field("maxDistanceCast", &Player::maxDistanceCast)
        .Field("handAnimationManager", &Player::handAnimationManager)
        .Field("heath", &Player::heath)
        .Field("_firstJump", &Player::_firstJump)
        .Field("hands", &Player::hands)
        .Field("ignore", &Player::ignore)
        .Field("key", &Player::key)
        .Field("ignoreInBonus", &Player::ignoreInBonus)
        .Field("enemyLayer", &Player::enemyLayer)
        .Field("webBall", &Player::webBall)
        .Field("nullRope", &Player::nullRope)
        .Field("craneRope", &Player::craneRope)
        .Field("hookRope", &Player::hookRope)
        .Field("webTip", &Player::webTip)
        .Field("handPoint", &Player::handPoint)
        .Field("maxDistance", &Player::maxDistance)
        .Field("middleHandRight", &Player::middleHandRight)
        .Field("middleHandRight_2", &Player::middleHandRight_2)
        .Field("middleHandLeft", &Player::middleHandLeft)
        .Field("leftHand_2", &Player::leftHand_2)
        .Field("holdPoint", &Player::holdPoint)
        .Field("fallAnimation", &Player::fallAnimation)
        .Field("anim", &Player::anim)
        .Field("rightHand", &Player::rightHand)
        .Field("leftHand", &Player::leftHand)
        .Field("shootEffect", &Player::shootEffect)
        .Field("ballRightPoint", &Player::ballRightPoint)
        .Field("ballLeftPoint", &Player::ballLeftPoint)
        .Field("chargeFx", &Player::chargeFx)
        .Field("myEnemy", &Player::myEnemy)
        .Field("objectSpeed", &Player::objectSpeed)
        .Field("cameraTarget", &Player::cameraTarget)
        .Field("handOrigin", &Player::handOrigin)
        .Field("handPoints", &Player::handPoints)
        .Field("cameraSpeed", &Player::cameraSpeed)
        .Field("acceleration", &Player::acceleration)
        .Field("circle", &Player::circle)
        .Field("fullChargeVibTimer", &Player::fullChargeVibTimer)
        .Field("normalChargeVibTimer", &Player::normalChargeVibTimer)
        .Operation("StartLayer2", &Player::StartLayer2)
        .Operation("StartCharge", &Player::StartCharge)
        .Operation("ShootAnimation", &Player::ShootAnimation)
        .Operation("IdleAnimation", &Player::IdleAnimation)
        .Operation("RemoveReward", &Player::RemoveReward)
        .Operation("RemoveShoot", &Player::RemoveShoot)
        .Operation("FirstShoot", &Player::FirstShoot)
        .Operation("AutoShoot", &Player::AutoShoot)
        .Operation("OnNullRopeReachedDst", &Player::OnNullRopeReachedDst)
        .Operation("SetChangeActive", &Player::SetChangeActive)
        .Operation("SetChangeDeactive", &Player::SetChangeDeactive);
    registry.Register<HandAnimationManager>("HandAnimationManager");
}

}  // namespace game
