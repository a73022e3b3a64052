#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class Enemy;
class EnemyPart;
class MyObject;
class RopeAnimation;

// A web rope body placed in a level: its two ends fly to their targets, catch the enemy part,
// object or skin reward they meet there and tie it with short springs. A crane may hold it, and
// the helicopter's rope starts the hero's exit when its end arrives.
class Rope : public engine::Component {
  public:
    // Ends resting by something: the sphere that finds it, and the most colliders it looks at.
    static constexpr float kCatchRadius = 0.1f;
    static constexpr int kMaxCatches = 50;
    // The skin reward's reel speeds up by a tenth a frame, up to this.
    static constexpr float kMaxReelSpeed = 100.0f;

    engine::Handle<engine::GameObject> ropePoint1, ropePoint2;
    engine::Handle<engine::GameObject> target1, target2;
    engine::Handle<engine::GameObject> crane;
    bool _secondShoot = false;
    engine::TemplateRef web;
    float ropeSpeed = 10.0f;
    engine::Handle<engine::GameObject> _objectHold;
    engine::Handle<EnemyPart> enemyPart;
    bool _inLine = false, _oneTime1 = false, _oneTime2 = false;
    bool hold = false;
    bool addSpring = false;
    bool _fix1 = false, _fix2 = false;
    bool fale = false;
    bool _oneObject1 = false, _oneObject2 = false, _oneTime5 = false, _getObject = false;
    engine::Handle<engine::GameObject> _skin;
    engine::TemplateRef shootEffect;
    glm::vec3 hitNormal{0.0f};
    bool dontDestroy = false;
    bool helicopter = false;
    engine::Handle<Enemy> otherEnemy;
    engine::Handle<engine::Rigidbody> objects;

    // Shoots the first end too: a web blob at it, and it stays on its target once there.
    void SecondShoot();
    void DestroyMe();
    void DestroyAfterTime();
    // Delayed: an end that reached its target stays there.
    void FixFirstEnd();
    void FixSecondEnd();

  protected:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

  private:
    void Remove();
    bool TargetsExist() const;
    void ReelSkin();
    void FirstTap();
    void SecondHit();
    void StuckWithGround();
    void Arrive();
    void SecondTap();
    engine::GameObject* MakeWebBlob(engine::GameObject& at);
    // What rests within the catch radius of `end`.
    EnemyPart* FindEnemyPart(const engine::GameObject& end);
    MyObject* FindObject(const engine::GameObject& end);
    int Query(const engine::GameObject& end);
    void StickPart(EnemyPart& part, engine::GameObject& target);
    // A short stiff spring from `rb` to `target`; a fixed end holds `target` still.
    void TieWithSpring(engine::Rigidbody& rb, engine::Rigidbody& target, bool fixedEnd);
    engine::Rigidbody& BodyOn(engine::GameObject& object);
    RopeAnimation* Animation();

    std::array<engine::Handle<engine::Collider>, kMaxCatches> colliders_;
};

}  // namespace game
