/*
 * Describes each weapon component to the global registry, pairing a text name with a member
 * pointer so that data can set fields and call operations by name. The strings are the contract
 * with saved scenes: a member may be renamed in code, but its string has to keep its spelling, odd
 * ones included. Members left out here keep their in-class defaults until the component's own code
 * sets them.
 */
#include "weapons/WeaponsComponents.h"

#include "enemies/Boss.h"
#include "enemies/Enemy.h"
#include "platform/animation/Animator.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "weapons/Bomb.h"
#include "weapons/Bow.h"
#include "weapons/BowArrow.h"
#include "weapons/Bullet.h"
#include "weapons/Cannon.h"
#include "weapons/Gun.h"
#include "weapons/ShootElectroBalls.h"

namespace game {

void RegisterWeaponsComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // The three axis values are registered by name as well, so data can give them as text.
    registry.Enum<Bomb::angel>(
        {{"x", Bomb::angel::x}, {"y", Bomb::angel::y}, {"z", Bomb::angel::z}});
    registry.Register<Bomb>("Bomb")
        .Field("bulletSpeed", &Bomb::bulletSpeed)
        .Field("rotateSpeed", &Bomb::rotateSpeed)
        .Field("height", &Bomb::height)
        .Field("randomRotate", &Bomb::randomRotate)
        .Field("copy", &Bomb::copy)
        .Field("rotationAngel", &Bomb::rotationAngel)
        .Field("hit", &Bomb::hit)
        .Field("b_inHand", &Bomb::b_inHand)
        .Field("smoke", &Bomb::smoke)
        .Field("_oneExplosion", &Bomb::_oneExplosion)
        .Operation("Shoot", &Bomb::Shoot);
    // The origin distance, original height and helper objects are left out, so they cannot be set
    // from data by name.
    registry.Register<BowArrow>("BowArrow")
        .Field("test", &BowArrow::test)
        .Field("speed", &BowArrow::speed)
        .Field("_rb", &BowArrow::_rb)
        .Field("distanceToKill", &BowArrow::distanceToKill)
        .Field("randomRotate", &BowArrow::randomRotate)
        .Field("myEnemy", &BowArrow::myEnemy)
        .Field("maxHeight", &BowArrow::maxHeight);
    // `_target` and `_distance` are left out because OnStart works them out from the hero's
    // position.
    registry.Register<Bullet>("Bullet")
        .Field("speed", &Bullet::speed)
        .Field("rotateSpeed", &Bullet::rotateSpeed)
        .Field("_cancel", &Bullet::_cancel)
        .Field("exp", &Bullet::exp);
    // A `myEnemy` given in data lasts only until OnStart, which replaces it with the nearest enemy
    // found, or with null.
    registry.Register<Cannon>("Cannon")
        .Field("timeToShoot", &Cannon::timeToShoot)
        .Field("myEnemy", &Cannon::myEnemy)
        .Field("anim", &Cannon::anim)
        .Field("shootPoint", &Cannon::shootPoint)
        .Field("vfx", &Cannon::vfx)
        .Field("bullet", &Cannon::bullet)
        .Field("_shoot", &Cannon::_shoot)
        .Field("_die", &Cannon::_die)
        .Operation("GameStarted", &Cannon::GameStarted)
        .Operation("Cancel", &Cannon::Cancel);
    // Both operations take no arguments, as they are called by name from animation events.
    registry.Register<Gun>("Gun")
        .Field("boss", &Gun::boss)
        .Field("rightPoint", &Gun::rightPoint)
        .Field("leftPoint", &Gun::leftPoint)
        .Field("smoke", &Gun::smoke)
        .Field("shootCount", &Gun::shootCount)
        .Field("anim", &Gun::anim)
        .Field("rightGun", &Gun::rightGun)
        .Field("letGun", &Gun::letGun)
        .Field("gun", &Gun::gun)
        .Field("bullet", &Gun::bullet)
        .Field("IsGunThrowed", &Gun::IsGunThrowed)
        .Operation("GunShoot", &Gun::GunShoot)
        .Operation("ThrowGun", &Gun::ThrowGun);
    registry.Register<Bow>("Bow")
        .Field("myEnemy", &Bow::myEnemy)
        .Field("arrow", &Bow::arrow)
        .Field("shootPoint", &Bow::shootPoint)
        .Field("line", &Bow::line)
        .Field("bowPoints", &Bow::bowPoints)
        .Field("handPoint", &Bow::handPoint)
        .Field("anim", &Bow::anim);
    // `timeToHit` is both the setting and the running count, so its value falls during play. The
    // ball index, shooting flag and countdown are left out and start at zero, false and zero,
    // which makes the first ball leave without a delay.
    registry.Register<ShootElectroBalls>("ShootElectroBalls")
        .Field("boss", &ShootElectroBalls::boss)
        .Field("electroBall", &ShootElectroBalls::electroBall)
        .Field("ballPoint", &ShootElectroBalls::ballPoint)
        .Field("timeToHit", &ShootElectroBalls::timeToHit)
        .Field("timeToShoot", &ShootElectroBalls::timeToShoot)
        .Operation("ShootBall", &ShootElectroBalls::ShootBall);
}

}  // namespace game
