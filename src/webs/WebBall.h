#pragma once

#include <array>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace game {

class Enemy;
class EnemyPart;
class GirlPoint;
class PeopleFall;

// The charged web shot. It grows in the hero's hand while the press is held; fired, it flies to
// the point the aim chose, catching what comes within `range` on the way and where it lands: an
// enemy is killed and sprung to the wall behind it or the ground below it, a boss takes a
// web-ball hit, a shield takes the ball. It then stays where it landed as the visible web.
// Everything runs in the after-frame step, once the hero and the enemies have moved.
class WebBall : public engine::Component {
  public:
    static constexpr int kScanBuffer = 20;

    engine::Handle<engine::ParticleSystem> effect;  // the hero's charging effect beside the ball
    float range = 1.0f;
    float speed = 20.0f;
    float scaleSpeed = 0.1f;
    float rotationSpeed = 180.0f;
    engine::LayerMask mask;  // the walls and floors a caught enemy is pinned to
    engine::Color startColor;
    engine::Color fullChargeColor;
    engine::TemplateRef web;
    std::vector<engine::Handle<engine::GameObject>> enemies;  // ragdoll roots, in catch order
    engine::Handle<engine::GameObject> parent;                // the hand point it grows on
    std::vector<engine::Handle<Enemy>> firstEnemy;
    glm::vec3 _orirginalScale{1.0f};
    engine::Handle<engine::GameObject> _target;
    engine::Handle<engine::GameObject> ball;
    bool _shoot = false;
    // All four components zero while unset: the ball then keeps its orientation.
    glm::quat _hitNormal{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Handle<engine::GameObject> _cam;
    engine::RaycastHit _hit;
    engine::Handle<engine::Rigidbody> _connectedBody;
    bool _oneTime = false;
    bool _getEnemy = false;
    glm::vec3 centerPoint{0.0f};

    // Fired on release: aims with `ignoreInBonus` first, then falls back to the exact pointer
    // ray against `shootMask`. With no target at all the ball is gone the next frame.
    void Shoot(engine::LayerMask shootMask, float castRaduis, engine::LayerMask ignoreInBonus);
    // Where a ball holding caught enemies flies: the first one's ragdoll root.
    glm::vec3 CenterPoint();
    void FindEnemies(bool lastTime);
    void GetEnemy(EnemyPart& enemyPart);
    // A civilian on its way down (or up) is caught: the ball holds it at its wall.
    void CatchCivilian(GirlPoint& point, PeopleFall& civilian);
    bool Ray(const engine::GameObject& hips, const glm::vec3& direction);
    void AddPhysics(engine::GameObject& from, engine::Rigidbody& to);

  protected:
    void OnStart() override;
    void OnLateUpdate() override;

  private:
    void Charging(float deltaTime);
    void Flying(float deltaTime);
    // Places the landing point at `point` on `surface`, so it moves with what was hit.
    void Land(engine::GameObject& surface, const glm::vec3& point, const glm::quat& facing);
    glm::vec3 CameraForward() const;
    // The anchor every enemy this ball catches is sprung to, placed at the last pinning hit.
    engine::Rigidbody& Anchor(const glm::quat& facing);
    void KeepVisualSize();

    // The scan's buffer, reused: a catch scan allocates nothing.
    std::array<engine::Handle<engine::Collider>, kScanBuffer> found_;
};

}  // namespace game
