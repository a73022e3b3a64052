#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "enemies/ScriptRange.h"
#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/CollisionListener.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Animator;
class Collider;
class Engine;
class Renderer;
class Rigidbody;
}  // namespace engine

namespace game {

class Armor;
class Cannon;
class EnemiesEventsAnimation;
class HookRope;
class IronArm;
class People;
class Player;

// An opponent of a level stop. Its group starts it when the hero arrives; it then walks or runs
// at the hero and punches or shoots. Webs on its body parts hold it for a while or kill it;
// thrown objects, explosions and falls kill it too. A dead enemy is a coloured ragdoll outside
// its group. Flags authored in the scene select the variant: melee, gunman, shooter, jump-in
// reinforcement, side or angle mover, walker to a target, wall crawler, tougher `boss`.
class Enemy : public ScriptRange, public engine::CollisionListener {
  public:
    // The surface a wall crawler clings to.
    enum class gravity { up = 0, down = 1, left = 2, right = 3 };

    engine::Handle<engine::GameObject> stick;
    bool waited = false;
    engine::TemplateRef EnemyReplace;
    bool boss = false;
    bool run = false;
    bool meleeWeapons = false;
    bool gun = false;
    bool shoot = false;
    bool jump = false;
    bool shootBoxes = false;
    bool shieldGenerator = false;
    engine::TemplateRef deathEffect;
    float timeToHit = 2.0f;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::Rigidbody> rb;
    bool killed = false;
    std::vector<engine::Handle<engine::Rigidbody>> ragDoll;  // hips first
    engine::Handle<engine::Renderer> mesh;
    engine::Color deathColor{0.4f, 0.4f, 0.45f, 1.0f};
    float speed = 10.0f;
    float stopDistance = 0.0f;
    engine::Handle<Player> myPlayer;
    bool stuck = false;
    engine::Handle<engine::GameObject> headWeb, hipsWeb, legWeb;
    bool _oneSound = false;
    glm::vec3 hitnormal{0.0f};
    engine::Handle<engine::GameObject> head;
    int getHitBody = 0, getHitHead = 0;
    engine::Handle<engine::Collider> _myCollide;
    float timeToBeStuck = 3.0f;
    float _beFree = 0.0f;
    bool _oneWeb = false;
    bool startRunning = false;
    engine::Handle<engine::GameObject> target;
    bool far = false;
    engine::Handle<engine::Rigidbody> partGetHit;
    engine::Handle<engine::GameObject> pointToAddWeb;
    bool _die = false;
    bool _sideAnimation = false;
    engine::Handle<engine::GameObject> myRope;  // a rope's object, gone when the enemy breaks free
    engine::Handle<HookRope> hookRope;
    engine::Handle<People> hostage;
    engine::Handle<Cannon> cannon;  // the cannon this enemy works, set by the cannon
    bool lastEnemy = false;
    // Every armour piece below the enemy; none once a thrown object has used it up.
    std::optional<std::vector<engine::Handle<Armor>>> enemeyAmrors;
    std::vector<engine::Handle<IronArm>> enemyArm;
    std::vector<engine::Handle<EnemiesEventsAnimation>> ironArmAnimation;  // started with the group
    bool useGravity = true;
    bool isFreezed = false;
    engine::Handle<engine::GameObject> _child;
    std::vector<engine::Handle<Enemy>> enemies;
    engine::Handle<engine::GameObject> shield;
    std::vector<engine::Handle<Armor>> electroArmor;
    bool IsSideMovement = false;
    float MaxMovementDistance = 2.0f;
    bool inversDirection = false;
    bool IsAngleMovement = false;
    float SidePointRang = 2.0f;
    float RangAttack = 2.0f;
    bool rigthDirection = false;
    int clones = 0;
    bool clone = false;
    engine::TemplateRef smoke;
    bool wallCrawler = false;
    gravity gravityDirection = gravity::up;
    engine::TemplateRef bulletSmoke;
    engine::TemplateRef bullet;
    engine::Handle<engine::GameObject> bulletPoint;
    float timeToShoot = 1.0f;
    bool _oneClone = false;
    float linearSmoothVelocity = 0.0f;
    bool activateGravity = false;
    glm::vec3 initRigidPoint{0.0f};
    bool weHaveShield = false;
    engine::Handle<engine::GameObject> _followRotation;
    bool oneTime = false;
    bool sideMovementCache = false;
    glm::vec3 cache_startPos{0.0f}, cache_direction{0.0f};
    bool _stopShoot = false;
    float _shootBullet = 0.0f;
    bool hitSound = false;
    bool TillingWithEnemeie = false;
    bool tillingWithSelf = false;
    bool IsExploded_ = false;

    // Raised each time this enemy deals the hero a hit (a punch, or a gunman's shot landing).
    engine::Event<> onPlayerHit;

    // The enemy nearest `point` that holds no hostage; of two at the same distance the first
    // found keeps it. nullptr when there is none.
    static Enemy* NearestWithoutHostage(const engine::Engine& engine, const glm::vec3& point);

    // A web stuck to the part named `bodyPart` ("head", "hips", "leg"; other names mark
    // nothing). The result, when not empty, is this enemy's ActivateGravity, which a hook rope
    // runs when it goes.
    std::function<void()> GetHit(const std::string& bodyPart);
    void KillMe();
    // A hit on an enemy that splits into decoys: it vanishes in smoke; a decoy dies of it, the
    // original splits 0.3 s later. `web`, the web that hit, is destroyed.
    void CloneGetHit(engine::GameObject* web);
    void MakeClone();
    // Leaves `clones` decoys beside and ahead of this enemy, which then dies; nothing for a decoy
    // or an enemy already killed another way.
    void ShowClone();
    // The shield generator's frame step: re-arms the broken shields of its group.
    void GenerateShield();
    // This enemy's broken shield comes back 2 s later.
    void MakeShield();
    void ShowShield();
    // Puts a fresh enemy from `EnemyReplace` in this one's place, with its hostage and `run`.
    void ReplaceEnemy();
    void Explosion(bool isBarrelExplosion);
    // Every ragdoll body weighs 10 (the hero pulled this enemy from beyond its reach).
    void AddScale();
    // The group has started.
    void StartRunning();
    void ActivateGravity();
    void Rotate(const glm::vec3& point);
    void ShootBullet();
    // Animation event at the end of a shot.
    void Shooted();

    // Armour and arms.
    std::vector<engine::Handle<Armor>> getHitedEnemeyArmor();
    std::vector<engine::Handle<IronArm>> GetHitedEnemeyArm();
    bool RemoveOneArm();
    // A hook rope now holds this enemy: the earlier one slackens, a first one pulls hard.
    void setRopeHooker(HookRope& hook, bool lower);
    void RemoveAllArmor();

    // Delayed steps, called by name.
    void SetUpLayer2();
    void Run();
    void KillPlayer();
    void Kill();
    void Move();
    void StartBoxes();

    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

  private:
    // Ends the hero's shot at this enemy.
    static void EndHeroShot();
    void Attack();
    void HitPlayer();
    void Free();
    void JumpIn();
    void TrackHookedBody();
    bool ShieldTakes();
    // Whether no other enemy of the level's last stop is still in the fight.
    bool LastOfTheLevel() const;
    void ReleaseRagdoll();
    void SetAnimatorBool(const char* name, bool value);
    bool WebShown(const engine::Handle<engine::GameObject>& web) const;
    void ShowWeb(const engine::Handle<engine::GameObject>& web, bool shown);
    void SetRenderersEnabled(bool enabled);
    void Smoke(const glm::vec3& where);
    void SetRagdollLayer(int layer);

    // Reused working lists: the armour and arm passes allocate nothing once warm.
    std::vector<Armor*> armorsTemp;
    std::vector<engine::Handle<IronArm>> armTemp;
};

}  // namespace game
