#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/scene/TemplateRef.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Animator;
class Image;
class Renderer;
class Rigidbody;
}  // namespace engine

namespace game {

class Gun;
class MyObject;
class Player;

// The opponent of a world's boss level. It has 30 health shown on the HUD's boss bar, loses it
// to webs on its body parts, web balls and dropped objects, grows dizzy after repeated hits, is
// slowed by hook ropes, can be pinned to a wall and dies into a coloured ragdoll that sets
// `killed`, which the level controller polls for the win. Flags authored on the boss choose its
// design: walker (none), `brute` (a one-hit push-back boss under the redesign switch), `glider`,
// `gunner` / `gunShoot` / `shootBox`, shielded flyer (`shield`), `illusionist` (a ring of
// decoys) and `SideJumping` (with `DoublePick`), which picks objects up and throws them.
class Boss : public engine::Component {
  public:
    int BossScreemSoundIndex = 0;
    engine::Handle<Gun> GunHandler;
    engine::Handle<engine::Image> healthBar;
    engine::Handle<engine::GameObject> slider;
    std::vector<engine::Handle<engine::Rigidbody>> ragDoll;  // root first
    bool killed = false;
    engine::Handle<engine::Animator> _anim;
    engine::Handle<engine::Renderer> mesh;
    engine::Color deathColor{0.3f, 0.3f, 0.35f, 1.0f};
    float health = 30.0f;
    float _fullHealth = 30.0f;
    bool run = false;
    bool fly = false;
    bool _startRuning = false;
    engine::Handle<Player> r_player;
    float stopDistance = 2.0f;
    float speed = 3.0f;
    engine::Handle<engine::GameObject> head;
    float timeToHit = 1.0f;
    int _oneTime = 0;
    bool _stuck = false;
    bool started = false;
    float stuckTimer = 1.2f;
    engine::Handle<engine::GameObject> backPos;
    bool _oneTime2 = false;
    bool stuckInWall = false;
    engine::TemplateRef webWall;
    engine::Handle<engine::Rigidbody> rightHandPoint, leftHandPoint;
    engine::Handle<engine::GameObject> _wallPoint;
    bool brute = false;
    bool _dizzy = false;
    float _speedSlow = 0.45f;
    int _gitBoxHit = 0;
    bool gunShoot = false;
    engine::Handle<engine::GameObject> bossFinishText;
    engine::TemplateRef smallExp;
    std::vector<engine::TemplateRef> ThrowedObjects;
    engine::Handle<engine::GameObject> pickupHand, pickupHand2;
    bool SideJumping = false;
    bool DoublePick = false;
    float hingoutTime = 1.0f;
    float MaxHeight = 2.0f;
    float ThrowEndDuration = 4.0f;
    engine::AnimationCurve TransitioTime = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve HeightCurve = engine::AnimationCurve::Constant(0.0f);
    engine::Handle<engine::GameObject> shield;
    glm::vec3 _originalPoint{0.0f};
    bool glider = false;
    engine::Handle<engine::GameObject> rightPoint, leftPoint, _target;
    float _height = 0.0f;
    engine::Handle<engine::Animator> armsAnimator;
    bool gunner = false;
    bool shootBox = false;
    bool illusionist = false;
    bool _back = false;
    engine::TemplateRef smoke;
    engine::Handle<engine::GameObject> clones;
    float rotateSpeed = 90.0f;
    int illusionWaves = 2;
    glm::vec3 _flyingPoint{0.0f};
    glm::vec3 _lastDecoyPoint{0.0f};
    std::vector<glm::vec3> _clonesPoint;
    engine::TemplateRef bomb;
    engine::Handle<engine::GameObject> bossCheckG0;
    bool _down = false;
    bool b_OnCachedGunHandler = false, b_firstShoot = false, b_rightOrLeft = false;
    bool isjumping = true, isThrowing = true;
    float hing_deltaTime = 0.0f;
    int sideMovementIndex = 0;
    engine::Handle<MyObject> pickedObj_1, pickedObj_2;
    engine::TweenHandle throwTween_1, throwTween_2;
    glm::vec3 ThrowStartPos{0.0f};
    std::vector<int> sideRN{-1, 1};
    bool isSideMoved = true;
    bool isStartShooting = false;
    int holdingHands = 0;
    bool _fly = false;
    glm::vec3 _cloneRotation{0.0f};
    float _timing = 0.0f;

    // The boss's group has started.
    void StartRunning();
    // A web stuck to the body part named `part` ("Head", "Hips", "Leg"; any other name only
    // flinches the boss).
    void Stuck(const std::string& part);
    // A web on the glider's body part.
    void GliderGetHit(const std::string& part);
    // A web ball caught the boss (true) or a dropped object landed on it (false).
    void GetHit(bool isWebBallHit);
    // A hook rope tied a boss part to the scenery.
    void Slow();
    void KillMe();
    // The shielded flyer's volleys are over / it has landed.
    void GetDown();
    void StartWalking();
    // Animation events: a new wave of decoys; a side-jumper's pick and throw.
    void Fly();
    void GettingObject();
    void ThrowObject();
    // The brute redesign is on for this boss.
    bool Redesigned() const;

    // Delayed steps, called by name.
    void Go();
    void Back();
    void StopHit();
    void AnimationBack();

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    // How long a web or a hit stuns the boss.
    static constexpr float kStunSeconds = 1.2f;

    void RunStep();
    void SideJumpStep();
    void GlideStep();
    void HoverStep();
    void DecoyStep();
    void DecoyReturnStep();
    void Dizzy();
    void PinToWall();
    void IllusionShoot();
    void ThrowStep(int slot, float t);
    void Listen(MyObject& object, int slot);
    void StopListening(MyObject& object);
    void OnObjectDestroyed(MyObject& object);
    void OnObjectHooked(MyObject& object);
    MyObject* Pick(engine::GameObject& hand);
    MyObject* HeldBy(const engine::Handle<engine::GameObject>& hand) const;
    void SetDecoysLayer(int layer);
    void ShowFigure(bool shown);
    void ShowSlider(bool shown);
    engine::Routine GliderThrows();
    engine::Routine GunShots();
    void SetBool(const char* name, bool value);
    void SetTrigger(const char* name);

    // The subscriptions to the destroyed and hooked events of the object in each hand.
    std::array<std::array<int, 2>, 2> handSubscriptions_{};
};

}  // namespace game
