#pragma once

#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/CollisionListener.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class HookRope;
class Rope;

// A loose object the hero can pull into the hand and throw: a crate, a box, a kettlebell. A
// thrown object flies to its target, breaks into debris there and hits the enemy it lands on.
// An object with an explosion effect (a barrel) is never thrown: it blows up when a web reaches
// it, pushing its debris away and hurting every enemy around.
class MyObject : public engine::Component, public engine::CollisionListener {
  public:
    engine::Event<MyObject&> onDestroyed;  // raised once, when it breaks
    engine::Event<MyObject&> onHooked;     // raised when it is made ready or sprung by a tie
    std::vector<engine::Handle<engine::Rigidbody>> _cracksRigidbody;
    engine::TemplateRef destroyed;  // debris made when no prepared debris exists
    engine::TemplateRef exp;        // explosion effect: its presence makes the object explosive
    engine::Handle<engine::Rigidbody> _rb;
    bool _oneTime = false;  // it has exploded
    engine::LayerMask mask;
    float _raduis = 4.0f;
    engine::Handle<engine::GameObject> _cracks;
    bool drope = false;  // thrown: flying to `targetPoint`
    bool scale = false;  // prepared debris that takes the object's scale
    bool kiiled = false;
    bool killEnemy = false;
    engine::Handle<engine::Collider> _collider;
    engine::Handle<engine::GameObject> targetPoint;
    bool active = false;
    bool _oneTime2 = false;  // the throw has arrived
    bool _oneTime3 = false;  // it has broken
    float down = 2.0f;       // countdown to the next small upward push
    engine::Handle<HookRope> hookRope;
    engine::Handle<Rope> myRope;  // the rope body that holds it
    bool _good = false;           // never explodes
    bool _oneString = false;
    bool randomRotate = false;
    bool hold = false;
    bool disabled = false;
    bool oneKill = false;  // it has already hit an enemy
    engine::Handle<engine::GameObject> safe, safeCells;
    std::array<engine::Handle<engine::Collider>, 50> _colliders;

    bool explosive() const { return static_cast<bool>(exp); }
    // The object `collider` is part of: on the collider's own object or its body's; nullptr
    // when it is none.
    static MyObject* Of(const engine::Collider& collider);
    // Whether `collider` is part of an object that has become dangerous to civilians.
    static bool StrikesCivilians(const engine::Collider& collider) {
        const MyObject* object = Of(collider);
        return object && object->active;
    }

    // A web reached it: it tells its listeners, and becomes dangerous to civilians 0.3 s later.
    void Ready();
    void Active() { active = true; }
    // A tie sprang it towards the tie's other end.
    void Hooked();
    void ManualExplosion(bool isBarrelExp);
    void Explosion(bool isBarrelExplosion);
    // Breaks it into debris, once.
    void DestroyMe();
    // The debris drops through the ground and goes.
    void DestroyObject();
    void getCrackesRigidbody();
    void Down();
    // Ends a throw that has not arrived: the object falls forward as plain physics.
    void Stope();

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

  private:
    void Arrive();
    void Fly();
    void ShowDebris();
    void HitOneEnemy();
};

}  // namespace game
