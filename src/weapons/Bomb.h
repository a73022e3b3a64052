#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace game {

class Boss;
class Enemy;

// A homing projectile: it follows its thrower's hand until launched, then flies at the hero with
// a speed that grows by 1 a second, weaving sideways when an enemy throws it, and hurts the hero
// once it comes within 0.3 units. Thrown bombs, gunshots, thrown guns and boxes and electro balls
// are all bombs. A web, a dead or pinned thrower sets it off early, harmlessly; it flies on
// layers::kFlyingBomb and is spent on layers::kSpentProjectile.
class Bomb : public engine::Component {
  public:
    // Spin axis.
    enum class angel { x = 0, y = 1, z = 2 };

    static constexpr float kHitDistance = 0.3f;

    float bulletSpeed = 2.0f;
    float rotateSpeed = 50.0f;
    // Size of the sideways weave; 0 flies straight at the hero, facing it, without gravity.
    float height = 1.0f;
    bool randomRotate = false;
    // Splits into three a second after it is made.
    bool copy = false;
    angel rotationAngel = angel::x;
    bool hit = false;  // the hero's shot is on its way to this bomb
    bool b_inHand = false;
    glm::vec3 v_targetPosition{0.0f};
    float v_originalDistance = 0.0f;
    engine::Handle<engine::GameObject> t_parent;
    engine::Handle<engine::GameObject> t_direction;
    engine::Handle<engine::GameObject> t_playerDirection;
    engine::TemplateRef smoke;
    engine::Handle<Enemy> r_myEnemy;
    engine::Handle<Boss> r_myBoss;
    float v_checkingTime = 0.0f;
    bool _oneExplosion = false;

    // Builds a bomb from `source` at `position`; it remembers its template to split into copies.
    // nullptr, with a logged error, when the template does not carry a bomb.
    static Bomb* Spawn(engine::Component& owner, const engine::TemplateRef& source,
                       const glm::vec3& position, const glm::quat& rotation);
    // The same, where the template itself places it.
    static Bomb* Spawn(engine::Component& owner, const engine::TemplateRef& source);

    // Its thrower (`enemy` when given, else `boss`) and the hand point it follows until launched.
    void Show(engine::GameObject* pointToFollow, Enemy* enemy, Boss* boss);
    void Shoot();
    // Goes off, once: `kill` when it reached the hero; `web` (destroyed here) is what set it off.
    void Explosion(bool kill, engine::GameObject* web);

  protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

  private:
    void Fly(float deltaTime);
    void Spin(float deltaTime);
    void Split();
    bool ThrowerOutOfTheFight() const;
    bool ThrowerKilled() const;
    void DestroyGuides();
    static Bomb* Adopt(engine::Component& owner, const engine::TemplateRef& source,
                       engine::GameObject* object);

    engine::TemplateRef source_;  // what it was built from, for its copies
    bool thrown_ = false;         // a thrower was given: one that vanishes counts as dead
};

}  // namespace game
