#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "hero/AutoAimRay.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Ray.h"
#include "platform/physics/CollisionListener.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
class SpringJoint;
class Transform;
}  // namespace engine

namespace game {

struct ColliderSector;
class Enemy;
class GirlPoint;
class PathFollower;
class HandAnimationManager;
class HandsDynamicMovement;
class HookRope;
class MyObject;
class NullRope;
class HandLook;
class Skin;
class WebBall;
class WebRope;

// The hero: a pair of hands carried by the camera from stop to stop. Each frame it decides
// what the pointer does: a release fires a shot, a hold of half a second charges a web ball
// that fires on release, and while a hook rope holds its first target the next press ties it
// to a second one (or throws the object in the hand).
class Player : public engine::Component, public engine::CollisionListener {
  public:
    static inline engine::Handle<Player> Instance;

    engine::TemplateRef fallEffect;
    float nullPlayerActionDelay = 2.0f;
    float castRaduis = 0.5f;
    float maxDistanceCast = 500.0f;
    engine::Handle<HandAnimationManager> handAnimationManager;
    engine::Handle<HandsDynamicMovement> handsDynamicMovement;
    int heath = 2;
    bool isJumping = false;
    bool die = false;
    bool _firstJump = false;
    engine::Handle<engine::GameObject> hands;
    engine::LayerMask ignore;
    engine::LayerMask key;
    engine::LayerMask ignoreInBonus;
    engine::LayerMask enemyLayer;
    bool win = false;
    bool gameStarted = false;
    std::optional<AimResult> throwAimResult;
    engine::Handle<engine::GameObject> dropeTarget;  // the marker a throw flies to
    engine::TemplateRef webBall;
    engine::TemplateRef nullRope, craneRope, hookRope;
    engine::Handle<HookRope> _hookRope;
    engine::Handle<WebRope> _webRope;
    engine::TemplateRef webTip;
    engine::Handle<NullRope> _nullRope;
    engine::Handle<engine::GameObject> handPoint;
    engine::Handle<engine::GameObject> _cam;
    bool _shoot = false;
    float maxDistance = 10.0f;
    engine::Handle<engine::GameObject> middleHandRight, middleHandRight_2, middleHandLeft,
        leftHand_2;
    engine::Handle<engine::GameObject> holdPoint;
    engine::Handle<engine::Animator> fallAnimation;
    engine::Handle<engine::GameObject> helicopterPoint;
    glm::vec3 _handPoint{0.0f};
    engine::Handle<MyObject> _objectHold;
    engine::Handle<engine::Animator> anim;
    bool _getIt = false;
    bool _dontShoot = false;
    bool _fall = false, _back = false;
    bool _done = false;
    std::vector<engine::Handle<engine::GameObject>> webTargets;
    engine::Handle<engine::GameObject> rightHand, leftHand;
    int _whatChild = 0, _whatCrane = 0;
    engine::Handle<engine::GameObject> _helicopter;
    engine::TemplateRef shootEffect;
    int _rightOrLeft = 0;
    bool _winInTheGame = false;
    engine::Handle<engine::GameObject> ballRightPoint, ballLeftPoint;
    bool tryIt = false;
    int skinToTry = 0;
    engine::Handle<HandLook> handMesh;  // the hands that wear the skin
    bool _revive = false;
    engine::TemplateRef chargeFx;
    std::vector<engine::Handle<engine::GameObject>> enemies;
    int enemyNumber = 0;
    bool move = false;
    engine::Handle<Enemy> myEnemy;
    engine::Handle<game::Skin> _skin;
    bool _addScale = false;
    bool oneTime2 = false, oneTime3 = false, oneTime4 = false, oneTime5 = false, oneTime6 = false,
         oneTime7 = false, oneTime8 = false, oneTime9 = false, oneTime10 = false;
    float objectSpeed = 30.0f;
    bool fast = false;
    bool hold = false;
    float nextEnemy = 0.0f;
    engine::Handle<Enemy> _enemy;
    engine::Handle<engine::GameObject> cameraTarget, handOrigin, handPoints;
    float cameraSpeed = 5.0f;
    float acceleration = 7.0f;
    engine::TemplateRef circle;
    engine::Handle<engine::GameObject> circleInstance;  // the marker made from `circle`
    float _currentSpeed = 0.0f;
    float _originalPlayerSpeed = 0.0f;  // the path follower's walking speed
    engine::Handle<PathFollower> _path;
    engine::Handle<engine::Rigidbody> playerRigidbody;
    engine::Handle<engine::Collider> playerCollider;
    engine::TemplateRef vfx;  // the landing effect
    engine::Handle<engine::GameObject> vfxPoint;
    glm::vec3 smoothTarget{0.0f};    // where the camera looks, eased towards `cameraTarget`
    glm::vec3 lastEnemyPoint{0.0f};  // the last aim point on the current group
    bool jump = false;
    float _originalSpeed = 0.0f;
    bool _startjumping = false, _inCarne = false, _endJump = false;
    float _takeOffHeight = 0.0f;  // the hero's height where the current jump began
    bool sendEvent = false;
    bool _oneTime = false;
    float v_LinearRobe = 0.0f;
    float timeToShoot = 0.0f;
    bool _shooted = false;
    bool _charging = false, _cancelCharging = false;
    engine::Handle<engine::GameObject> chargingVFX;
    engine::Handle<WebBall> _ball;
    bool hasRevivedFromJump = false;
    float nullPlayerActionTime = 0.0f;
    bool RewardPickedUp = false;
    bool _gitGirl = false;
    bool isHolding = false;
    bool _bomb = false, _getEnemy = false;
    bool shotMissed = false;
    engine::Handle<engine::GameObject> _hitPoint1;  // where a shield was hit
    float fullChargeVibTimer = 0.1f;
    float normalChargeVibTimer = 0.15f;

    // Raised with the name of the shot operation each input decision starts ("FirstShoot",
    // "SecondShoot" or "StartDrop"), just before it runs.
    engine::Event<std::string_view> onShotDecided;

    void StartLayer2();
    void SetupEnemies();
    void Shoot();
    void StartCharge();
    void Charge();
    void StopeCharging();
    void RemoveShoot();
    void Skin();

    void Animation();
    void HoldAnimation();
    void ShootAnimation();
    void IdleAnimation();
    void SetChangeActive();
    void SetChangeDeactive();
    void RemoveReward() { RewardPickedUp = false; }

    // Shots: the first shot aims and launches a rope; the ropes report back.
    void FirstShoot();
    // What the forgiving aim picks for a touch along `ray`: an enemy first, else scenery.
    std::optional<AimResult> TouchAim(const engine::Ray& ray) const;
    // The pause button's corner, where a release shoots nothing.
    bool InTopLeftCorner(glm::vec2 position) const;
    void AutoShoot();
    void OnFirstShootReachedDst(glm::vec3 hitPosition, glm::vec3 hitNormal,
                                engine::GameObject* objectGet);
    void OnNullRopeReachedDst();
    // The second shot ties the first shot's target to what the pointer hits now.
    void SecondShoot();
    void OnSecondShootReachedDst(glm::vec3 hitPosition1, glm::vec3 hitNormal1,
                                 glm::vec3 hitPosition2, glm::vec3 hitNorma2,
                                 engine::GameObject* firstObjectGetHit,
                                 engine::GameObject* secondObjectGetHit, HookRope& Sender);
    void OnSetupSprings(engine::SpringJoint* First, engine::SpringJoint* Second, HookRope& sender);
    // Grabbing and throwing: a hooked object flies into the hand; the next press throws it.
    void StartDrop();
    void Hold();
    void GetItem();
    // Lets the held object go towards the throw's target (or just lets it fall when there is
    // none, as when the hero moves on).
    void Drop();
    void RemoveObject() { Drop(); }
    // The hero died: the held object breaks where it is.
    void DropObject();
    // Movement along the path and the camera.
    void Hands();
    void Movement();
    void SetupCamera();
    void NextPlace(engine::GameObject& parent);
    void Fast();
    void OnPathColliderSectorEnter(const std::vector<ColliderSector*>& collidedSectors);
    void StartJumping();
    void StartJumping2();
    void StopJump();
    void ForceStop();
    float Speed(bool isFast);
    void Moving(engine::Transform& current, const glm::vec3& target);
    void CameraLookAt();
    glm::vec3 FindClosestEnemy();
    // Win, death and revive.
    // The fall check: 2 s after a fall a hero no web caught dies.
    void GameOver();
    void WinStep();
    void WinCamera();
    void KillMe();
    void RealWin();
    void Revive();
    void RemoveRevive() { _revive = false; }
    void Helicopter();
    void Fall();
    void Done();
    void EndGame();
    void AddPhysics(engine::SpringJoint& joint, engine::Rigidbody& rb);

  protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

  private:
    // A won level advances the level, clean-win and three-star challenges.
    void ReportWinToDailyChallenges() const;
    // A web caught a civilian that can be caught.
    void SaveCivilian(GirlPoint& civilian);
    bool levelWon_ = false;
    // The rest pose of the hands after a stop or a jump.
    void RestPose();
    // The current stop's group, or nullptr past the last one.
    engine::GameObject* CurrentGroup() const;
    void StartGroup(engine::GameObject& group);
    // The swing marker one unit in front of `point`, facing along the camera.
    void PlaceCircle(const glm::vec3& point);
    // The next shot's hand: puts the hand point on it and answers the rope's first step.
    engine::GameObject* AlternateHands(bool triggerThrow);
    void FireNullRope(const glm::vec3& direction);
    // A swing rope from `craneRope` to an anchor made under `anchored` at `point`.
    void FireSwingRope(engine::GameObject& anchored, const glm::vec3& point,
                       const glm::vec3& normal);
    void FireHookRope(engine::GameObject* firstStep, engine::GameObject& to, const glm::vec3& point,
                      const glm::vec3& normal);
    void PullRewardSkin();
    void GrabArrival();
    // An object the first shot's rope reached starts flying to the hand (or blows up).
    void Grab(MyObject& object);
    // The throw at `throwAimResult` once the object is in the hand.
    void Throw();
    void EaseRopeCurves();
    void ChargeHaptics();
    void StartShot(std::string_view name, void (Player::*operation)());
    void SetAnimatorBool(std::string_view name, bool value);
    void SetAnimatorTrigger(std::string_view name);
    // A copy of `source` at `position` (under `parent` when given); nullptr without a template.
    engine::GameObject* Spawn(const engine::TemplateRef& source, const glm::vec3& position,
                              engine::GameObject* parent = nullptr);
    void SpawnEffect(const engine::TemplateRef& effect, const glm::vec3& position, float seconds);

    int sectorSubscription_ = 0;
};

}  // namespace game
