#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace engine {
class Rigidbody;
}

namespace game {

class Enemy;

// An arcing projectile (arrows, and the boxes of mechanical arms): it flies at the hero along a
// sine arc of `maxHeight` and hurts the hero within `distanceToKill`, measured at its launch
// height. A web, or its shooter's death, makes it fall harmlessly as a plain body.
class BowArrow : public engine::Component {
  public:
    // It turns toward the hero only within `_originDistance` / `test` of it.
    float test = 2.0f;
    float speed = 6.0f;
    engine::Handle<engine::Rigidbody> _rb;
    float _originDistance = 0.0f;
    engine::Handle<engine::GameObject> targetRotation;
    float distanceToKill = 1.0f;
    bool randomRotate = false;  // tumbles (a box) instead of spinning its first child
    engine::Handle<Enemy> myEnemy;
    float maxHeight = 1.0f;  // 0: flat flight
    float distance = 0.0f;
    float _originalHeight = 0.0f;
    engine::Handle<engine::GameObject> _heightObject;
    bool _haveEnemy = false;

    // Falls as a plain body, hurting the hero first when `killPlayer`; `web` (destroyed here) is
    // what stopped it.
    void Explosion(bool killPlayer, engine::GameObject* web);

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

  private:
    glm::vec3 previousPosition_{0.0f};
};

}  // namespace game
