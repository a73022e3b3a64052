/*
 * Fills the global component registry with tables that tie text names to data members and methods
 * of the enemy, boss and helper classes. RegisterEnemiesComponents is the entry point; it passes
 * the one registry by reference to helpers in the unnamed namespace, which handle the longer
 * tables. Each entry pairs a string with a pointer to member: the compiler checks the pointer but
 * cannot check the string. Renaming a member therefore means updating the pointer here, while
 * changing a string also breaks whatever data or call still uses the old name.
 */
#include "enemies/EnemiesComponents.h"

#include "enemies/ArmBoss.h"
#include "enemies/Armor.h"
#include "enemies/Boss.h"
#include "enemies/CheckBoss.h"
#include "enemies/Clone.h"
#include "enemies/EnemiesEventsAnimation.h"
#include "enemies/EnemiesParent.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAnimationManager.h"
#include "enemies/EnemyPart.h"
#include "enemies/IronArm.h"
#include "enemies/MiniIronArm.h"
#include "enemies/RagDoll.h"
#include "enemies/ScriptActivationRange.h"
#include "enemies/Shield.h"
#include "hero/Player.h"
#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "weapons/Bomb.h"
#include "weapons/Bow.h"
#include "weapons/Cannon.h"
#include "weapons/Gun.h"

namespace game {

namespace {

void RegisterEnemy(engine::ComponentRegistry& registry) {
    // Ties four words to the enumerators of Enemy::gravity. A new enumerator needs its own pair
    // here before text can name it, and a changed word would no longer match data written with the
    // old one.
    registry.Enum<Enemy::gravity>({{"up", Enemy::gravity::up},
                                   {"down", Enemy::gravity::down},
                                   {"left", Enemy::gravity::left},
                                   {"right", Enemy::gravity::right}});
    // The strings repeat the member names exactly, leading underscores and unusual spellings
    // included, so correcting a spelling in one of them changes the name that data must use.
    // Registered values are starting values, not constants: RunAfterShooting in
    // EnemiesEventsAnimation.cpp later clears `gun` and `shoot` and sets `stopDistance` to 0.5,
    // whatever was loaded. Operations take no arguments in the table; only the name and the method
    // are given.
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
        .Field("myPlayer", &Enemy::myPlayer)
        .Field("stuck", &Enemy::stuck)
        .Field("headWeb", &Enemy::headWeb)
        .Field("hipsWeb", &Enemy::hipsWeb)
        .Field("legWeb", &Enemy::legWeb)
        .Field("head", &Enemy::head)
        .Field("getHitBody", &Enemy::getHitBody)
        .Field("getHitHead", &Enemy::getHitHead)
        .Field("timeToBeStuck", &Enemy::timeToBeStuck)
        .Field("_myCollide", &Enemy::_myCollide)
        .Field("_beFree", &Enemy::_beFree)
        .Field("startRunning", &Enemy::startRunning)
        .Field("target", &Enemy::target)
        .Field("far", &Enemy::far)
        .Field("_die", &Enemy::_die)
        .Field("lastEnemy", &Enemy::lastEnemy)
        .Field("enemyArm", &Enemy::enemyArm)
        .Field("ironArmAnimation", &Enemy::ironArmAnimation)
        .Field("useGravity", &Enemy::useGravity)
        .Field("isFreezed", &Enemy::isFreezed)
        .Field("_child", &Enemy::_child)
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
        .Field("cannon", &Enemy::cannon)
        .Field("timeToShoot", &Enemy::timeToShoot)
        .Field("weHaveShield", &Enemy::weHaveShield)
        .Field("_shootBullet", &Enemy::_shootBullet)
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
        .Operation("RemoveAllArmor", &Enemy::RemoveAllArmor)
        .Operation("MakeClone", &Enemy::MakeClone)
        .Operation("ShowClone", &Enemy::ShowClone)
        .Operation("GenerateShield", &Enemy::GenerateShield)
        .Operation("MakeShield", &Enemy::MakeShield)
        .Operation("ShowShield", &Enemy::ShowShield)
        .Operation("ReplaceEnemy", &Enemy::ReplaceEnemy);
    // `parent` and `_parent` are two separate members whose names differ by the underscore alone.
    // Keep each string with its own pointer, since a swapped pair could still compile.
    registry.Register<RagDoll>("RagDoll")
        .Field("parent", &RagDoll::parent)
        .Field("_parent", &RagDoll::_parent);
    // Only data is exposed here; with no Operation entry, this table offers no method to call by
    // name.
    registry.Register<EnemyAnimationManager>("EnemyAnimationManager")
        .Field("_animation", &EnemyAnimationManager::_animation);
}

// The receiver of enemy, boss and arm animation events.
void RegisterEventsAnimation(engine::ComponentRegistry& registry) {
    // ArmStartShooting and ArmStopShooting are also passed as strings to Invoke in
    // EnemiesEventsAnimation.cpp, so their spelling has to agree in both places. `leftBomb` is the
    // object of the left hand, while `bomb` is the template spawned into either hand. `_stope` and
    // `_killed` are running state that is registered too: an instance that starts with `_killed`
    // true takes no bombs and fires nothing. `_bombWeHave` is left out, as it is set only when a
    // bomb is taken.
    registry.Register<EnemiesEventsAnimation>("EnemiesEventsAnimation")
        .Field("enemy", &EnemiesEventsAnimation::enemy)
        .Field("bow", &EnemiesEventsAnimation::bow)
        .Field("boss", &EnemiesEventsAnimation::boss)
        .Field("rightHand", &EnemiesEventsAnimation::rightHand)
        .Field("leftBomb", &EnemiesEventsAnimation::leftBomb)
        .Field("bomb", &EnemiesEventsAnimation::bomb)
        .Field("runAfterShooting", &EnemiesEventsAnimation::runAfterShooting)
        .Field("timeToShoot", &EnemiesEventsAnimation::timeToShoot)
        .Field("arm", &EnemiesEventsAnimation::arm)
        .Field("shootCount", &EnemiesEventsAnimation::shootCount)
        .Field("allBomb", &EnemiesEventsAnimation::allBomb)
        .Field("_stope", &EnemiesEventsAnimation::_stope)
        .Field("_killed", &EnemiesEventsAnimation::_killed)
        .Operation("TakeRightBomb", &EnemiesEventsAnimation::TakeRightBomb)
        .Operation("TakeLeftBomb", &EnemiesEventsAnimation::TakeLeftBomb)
        .Operation("ShootBomb", &EnemiesEventsAnimation::ShootBomb)
        .Operation("ShootArrow", &EnemiesEventsAnimation::ShootArrow)
        .Operation("RunAfterShooting", &EnemiesEventsAnimation::RunAfterShooting)
        .Operation("ArmStartShoot", &EnemiesEventsAnimation::ArmStartShoot)
        .Operation("ArmStartShooting", &EnemiesEventsAnimation::ArmStartShooting)
        .Operation("ArmStopShooting", &EnemiesEventsAnimation::ArmStopShooting)
        .Operation("Kill", &EnemiesEventsAnimation::Kill);
}

// The boss of a boss level and its helpers.
void RegisterBoss(engine::ComponentRegistry& registry) {
    // The side jumper's tuning comes in through this table: `hingoutTime` is the wait between its
    // moves, `sideRN` the jump directions to draw from, and `ThrowedObjects` the templates to pick
    // up. If `sideRN` is empty the jump trigger still fires but no new direction is sent; if
    // `ThrowedObjects` is empty Pick returns nothing. GettingObject and ThrowObject need their
    // entries because SideJumpStep fires animator triggers and does not call them itself. Working
    // state such as `holdingHands`, `isStartShooting` and the picked objects has no entry, so it
    // cannot be set by name from here.
    registry.Register<Boss>("Boss")
        .Field("BossScreemSoundIndex", &Boss::BossScreemSoundIndex)
        .Field("GunHandler", &Boss::GunHandler)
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
    // `flag` is the one-shot latch of OnTriggerEnter, so an instance that starts with it true
    // ignores every contact. OnTriggerEnter itself has no entry, because it is a virtual override
    // from CollisionListener and not an operation reached by name.
    registry.Register<CheckBoss>("CheckBoss")
        .Field("bossFinishText", &CheckBoss::bossFinishText)
        .Field("flag", &CheckBoss::flag);
    // The field `smoke` and the operation `Smoke` differ only in the case of the first letter: the
    // first is the template, the second the method.
    registry.Register<Clone>("Clone")
        .Field("smoke", &Clone::smoke)
        .Operation("Smoke", &Clone::Smoke);
    // `Kill` is also an operation of Enemy and of EnemiesEventsAnimation. The class given to
    // Register decides which method the name stands for, so equal names in different tables do not
    // clash in C++.
    registry.Register<MiniIronArm>("MiniIronArm")
        .Field("boxPoint", &MiniIronArm::boxPoint)
        .Field("box", &MiniIronArm::box)
        .Field("autoShoot", &MiniIronArm::autoShoot)
        .Field("parent", &MiniIronArm::parent)
        .Field("otherArm", &MiniIronArm::otherArm)
        .Field("shootNum", &MiniIronArm::shootNum)
        .Operation("StartShooting", &MiniIronArm::StartShooting)
        .Operation("BoxShow", &MiniIronArm::BoxShow)
        .Operation("BoxShoot", &MiniIronArm::BoxShoot)
        .Operation("Kill", &MiniIronArm::Kill);
    // `rightPoint` and `leftPoint` are ArmBoss's own members, distinct from the Boss members of
    // the same names, so a value given to one is not seen by the other. The operation `walk`
    // starts with a small letter, unlike its neighbours.
    registry.Register<ArmBoss>("ArmBoss")
        .Field("boss", &ArmBoss::boss)
        .Field("rightPoint", &ArmBoss::rightPoint)
        .Field("leftPoint", &ArmBoss::leftPoint)
        .Field("box", &ArmBoss::box)
        .Field("_done", &ArmBoss::_done)
        .Operation("RightShow", &ArmBoss::RightShow)
        .Operation("RightShoot", &ArmBoss::RightShoot)
        .Operation("LeftShow", &ArmBoss::LeftShow)
        .Operation("LeftShoot", &ArmBoss::LeftShoot)
        .Operation("walk", &ArmBoss::walk)
        .Operation("NormalBossWalk", &ArmBoss::NormalBossWalk)
        .Operation("StopGunner", &ArmBoss::StopGunner);
}

}  // namespace

void RegisterEnemiesComponents() {
    // Bound as a reference, so the chains below and the helpers all add to the same registry.
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<Enemy>("Enemy").Field("jump", &Enemy::jump).Field("head", &Enemy::head);
    registry.Register<EnemiesParent>("EnemiesParent").Field("num", &EnemiesParent::num);
    RegisterEnemy(registry);
    // The operation is spelled `StarRunning`, without the second t, while Enemy and Boss use
    // `StartRunning`. A call by name has to follow the class it is aimed at.
    registry.Register<EnemiesParent>("EnemiesParent")
        .Field("num", &EnemiesParent::num)
        .Field("kill", &EnemiesParent::kill)
        .Field("active", &EnemiesParent::active)
        .Field("_oneTime", &EnemiesParent::_oneTime)
        .Operation("StarRunning", &EnemiesParent::StarRunning)
        .Operation("NextPlace", &EnemiesParent::NextPlace);
    // `boss` is the link CheckBoss follows from a touched body part to the boss it stops; a part
    // with this handle empty is ignored there. `_rigidbody` and `Rigid` are separate members, so
    // both entries are needed.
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
    // `rigid` is written with a small letter here, whereas EnemyPart's entry is `Rigid`; the two
    // names are not interchangeable.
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
    // This table has fields alone, so the component's settings can be given by name but none of
    // its methods can be called that way.
    registry.Register<ScriptActivationRange>("ScriptActivationRange")
        .Field("ActivateRange", &ScriptActivationRange::ActivateRange)
        .Field("CheckRate", &ScriptActivationRange::CheckRate)
        .Field("player", &ScriptActivationRange::player);
    RegisterBoss(registry);
    RegisterEventsAnimation(registry);
}

}  // namespace game
