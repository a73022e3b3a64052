#include "enemies/EnemiesComponents.h"

#include "enemies/Armor.h"
#include "enemies/Boss.h"
#include "enemies/CheckBoss.h"
#include "enemies/Clone.h"
#include "enemies/EnemiesParent.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyPart.h"
#include "enemies/Helicopter.h"
#include "enemies/IronArm.h"
#include "enemies/People.h"
#include "enemies/ScriptActivationRange.h"
#include "enemies/Shield.h"
#include "hero/Player.h"
#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"

namespace game {

namespace {

void RegisterEnemy(engine::ComponentRegistry& registry) {
    registry.Enum<Enemy::gravity>({{"up", Enemy::gravity::up},
                                   {"down", Enemy::gravity::down},
                                   {"left", Enemy::gravity::left},
                                   {"right", Enemy::gravity::right}});
    registry.Register<Enemy>("Enemy")
        .Field("_rigidbody", &Enemy::_rigidbody)
        .Field("stick", &Enemy::stick)
        .Field("waited", &Enemy::waited)
        .Field("EnemyReplace", &Enemy::EnemyReplace)
        .Field("boss", &Enemy::boss)
        .Field("run", &Enemy::run)
        .Field("meleeWeapons", &Enemy::meleeWeapons)
        .Field("gun", &Enemy::gun)
        .Field("shoot", &Enemy::shoot)
        .Field("jump", &Enemy::jump)
        .Field("shootBoxes", &Enemy::shootBoxes)
        .Field("shieldGenerator", &Enemy::shieldGenerator)
        .Field("deathEffect", &Enemy::deathEffect)
        .Field("timeToHit", &Enemy::timeToHit)
        .Field("anim", &Enemy::anim)
        .Field("rb", &Enemy::rb)
        .Field("killed", &Enemy::killed)
        .Field("ragDoll", &Enemy::ragDoll)
        .Field("mesh", &Enemy::mesh)
        .Field("deathColor", &Enemy::deathColor)
        .Field("speed", &Enemy::speed)
        .Field("stopDistance", &Enemy::stopDistance)
        .Field("stuck", &Enemy::stuck)
        .Field("headWeb", &Enemy::headWeb)
        .Field("hipsWeb", &Enemy::hipsWeb)
        .Field("legWeb", &Enemy::legWeb)
        .Field("head", &Enemy::head)
        .Field("getHitBody", &Enemy::getHitBody)
        .Field("getHitHead", &Enemy::getHitHead)
        .Field("timeToBeStuck", &Enemy::timeToBeStuck)
        .Field("_beFree", &Enemy::_beFree)
        .Field("startRunning", &Enemy::startRunning)
        .Field("target", &Enemy::target)
        .Field("far", &Enemy::far)
        .Field("_die", &Enemy::_die)
        .Field("lastEnemy", &Enemy::lastEnemy)
        .Field("enemyArm", &Enemy::enemyArm)
        .Field("useGravity", &Enemy::useGravity)
        .Field("isFreezed", &Enemy::isFreezed)
        .Field("shield", &Enemy::shield)
        .Field("electroArmor", &Enemy::electroArmor)
        .Field("IsSideMovement", &Enemy::IsSideMovement)
        .Field("MaxMovementDistance", &Enemy::MaxMovementDistance)
        .Field("inversDirection", &Enemy::inversDirection)
        .Field("IsAngleMovement", &Enemy::IsAngleMovement)
        .Field("SidePointRang", &Enemy::SidePointRang)
        .Field("RangAttack", &Enemy::RangAttack)
        .Field("rigthDirection", &Enemy::rigthDirection)
        .Field("clones", &Enemy::clones)
        .Field("clone", &Enemy::clone)
        .Field("smoke", &Enemy::smoke)
        .Field("wallCrawler", &Enemy::wallCrawler)
        .Field("gravityDirection", &Enemy::gravityDirection)
        .Field("bulletSmoke", &Enemy::bulletSmoke)
        .Field("bullet", &Enemy::bullet)
        .Field("bulletPoint", &Enemy::bulletPoint)
        .Field("timeToShoot", &Enemy::timeToShoot)
        .Field("TillingWithEnemeie", &Enemy::TillingWithEnemeie)
        .Field("tillingWithSelf", &Enemy::tillingWithSelf)
        .Operation("SetUpLayer2", &Enemy::SetUpLayer2)
        .Operation("Run", &Enemy::Run)
        .Operation("KillPlayer", &Enemy::KillPlayer)
        .Operation("Kill", &Enemy::Kill)
        .Operation("Move", &Enemy::Move)
        .Operation("StartBoxes", &Enemy::StartBoxes)
        .Operation("Shooted", &Enemy::Shooted)
        .Operation("KillMe", &Enemy::KillMe)
        .Operation("StartRunning", &Enemy::StartRunning)
        .Operation("ActivateGravity", &Enemy::ActivateGravity)
        .Operation("AddScale", &Enemy::AddScale)
        .Operation("ShootBullet", &Enemy::ShootBullet)
        .Operation("RemoveAllArmor", &Enemy::RemoveAllArmor);
}

void RegisterBoss(engine::ComponentRegistry& registry) {
    registry.Register<Boss>("Boss")
        .Field("BossScreemSoundIndex", &Boss::BossScreemSoundIndex)
        .Field("healthBar", &Boss::healthBar)
        .Field("slider", &Boss::slider)
        .Field("ragDoll", &Boss::ragDoll)
        .Field("killed", &Boss::killed)
        .Field("_anim", &Boss::_anim)
        .Field("mesh", &Boss::mesh)
        .Field("deathColor", &Boss::deathColor)
        .Field("health", &Boss::health)
        .Field("run", &Boss::run)
        .Field("fly", &Boss::fly)
        .Field("stopDistance", &Boss::stopDistance)
        .Field("speed", &Boss::speed)
        .Field("head", &Boss::head)
        .Field("timeToHit", &Boss::timeToHit)
        .Field("stuckTimer", &Boss::stuckTimer)
        .Field("backPos", &Boss::backPos)
        .Field("stuckInWall", &Boss::stuckInWall)
        .Field("webWall", &Boss::webWall)
        .Field("rightHandPoint", &Boss::rightHandPoint)
        .Field("leftHandPoint", &Boss::leftHandPoint)
        .Field("brute", &Boss::brute)
        .Field("gunShoot", &Boss::gunShoot)
        .Field("bossFinishText", &Boss::bossFinishText)
        .Field("smallExp", &Boss::smallExp)
        .Field("ThrowedObjects", &Boss::ThrowedObjects)
        .Field("pickupHand", &Boss::pickupHand)
        .Field("pickupHand2", &Boss::pickupHand2)
        .Field("SideJumping", &Boss::SideJumping)
        .Field("DoublePick", &Boss::DoublePick)
        .Field("hingoutTime", &Boss::hingoutTime)
        .Field("MaxHeight", &Boss::MaxHeight)
        .Field("ThrowEndDuration", &Boss::ThrowEndDuration)
        .Field("TransitioTime", &Boss::TransitioTime)
        .Field("HeightCurve", &Boss::HeightCurve)
        .Field("shield", &Boss::shield)
        .Field("glider", &Boss::glider)
        .Field("rightPoint", &Boss::rightPoint)
        .Field("leftPoint", &Boss::leftPoint)
        .Field("armsAnimator", &Boss::armsAnimator)
        .Field("gunner", &Boss::gunner)
        .Field("shootBox", &Boss::shootBox)
        .Field("illusionist", &Boss::illusionist)
        .Field("smoke", &Boss::smoke)
        .Field("clones", &Boss::clones)
        .Field("rotateSpeed", &Boss::rotateSpeed)
        .Field("illusionWaves", &Boss::illusionWaves)
        .Field("bomb", &Boss::bomb)
        .Field("bossCheckG0", &Boss::bossCheckG0)
        .Field("sideRN", &Boss::sideRN)
        .Field("isSideMoved", &Boss::isSideMoved)
        .Operation("StartRunning", &Boss::StartRunning)
        .Operation("KillMe", &Boss::KillMe)
        .Operation("GetDown", &Boss::GetDown)
        .Operation("StartWalking", &Boss::StartWalking)
        .Operation("Fly", &Boss::Fly)
        .Operation("GettingObject", &Boss::GettingObject)
        .Operation("ThrowObject", &Boss::ThrowObject)
        .Operation("Slow", &Boss::Slow)
        .Operation("Go", &Boss::Go)
        .Operation("Back", &Boss::Back)
        .Operation("StopHit", &Boss::StopHit)
        .Operation("AnimationBack", &Boss::AnimationBack);
    registry.Register<CheckBoss>("CheckBoss")
        .Field("bossFinishText", &CheckBoss::bossFinishText)
        .Field("flag", &CheckBoss::flag);
    registry.Register<Clone>("Clone")
        .Field("smoke", &Clone::smoke)
        .Operation("Smoke", &Clone::Smoke);
}

}  // namespace

void RegisterEnemiesComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<Enemy>("Enemy").Field("jump", &Enemy::jump).Field("head", &Enemy::head);
    registry.Register<EnemiesParent>("EnemiesParent").Field("num", &EnemiesParent::num);
    registry.Register<Helicopter>("Helicopter")
        .Field("move", &Helicopter::move)
        .Field("speed", &Helicopter::speed)
        .Field("topFan", &Helicopter::topFan)
        .Field("backFan", &Helicopter::backFan);
    RegisterEnemy(registry);
    registry.Register<EnemiesParent>("EnemiesParent")
        .Field("num", &EnemiesParent::num)
        .Field("kill", &EnemiesParent::kill)
        .Field("active", &EnemiesParent::active)
        .Field("_oneTime", &EnemiesParent::_oneTime)
        .Operation("StarRunning", &EnemiesParent::StarRunning)
        .Operation("NextPlace", &EnemiesParent::NextPlace);
    registry.Register<EnemyPart>("EnemyPart")
        .Field("_rigidbody", &EnemyPart::_rigidbody)
        .Field("parent", &EnemyPart::parent)
        .Field("boss", &EnemyPart::boss)
        .Field("part", &EnemyPart::part)
        .Field("_oneTime", &EnemyPart::_oneTime)
        .Field("Rigid", &EnemyPart::Rigid)
        .Field("armor", &EnemyPart::armor)
        .Field("arms", &EnemyPart::arms)
        .Operation("ConnectArms", &EnemyPart::ConnectArms)
        .Operation("GitHitWithBox", &EnemyPart::GitHitWithBox)
        .Operation("WhatPart", &EnemyPart::WhatPart);
    registry.Register<Armor>("Armor")
        .Field("layer", &Armor::layer)
        .Field("released", &Armor::released)
        .Field("rigid", &Armor::rigid);
    registry.Register<IronArm>("IronArm")
        .Field("parent", &IronArm::parent)
        .Field("armBone", &IronArm::armBone)
        .Field("partsConnected", &IronArm::partsConnected);
    registry.Register<Shield>("Shield")
        .Field("parent", &Shield::parent)
        .Field("rope", &Shield::rope)
        .Field("fx", &Shield::fx);
    registry.Register<ScriptActivationRange>("ScriptActivationRange")
        .Field("ActivateRange", &ScriptActivationRange::ActivateRange)
        .Field("CheckRate", &ScriptActivationRange::CheckRate)
        .Field("player", &ScriptActivationRange::player);
    registry.Register<People>("People");
    RegisterBoss(registry);
}

}  // namespace game
