#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/CollisionListener.h"

namespace engine {
class Animator;
class Renderer;
class Rigidbody;
}  // namespace engine

namespace game {

// A civilian held hostage by an enemy, a "help" sign above its head. It binds itself to the
// nearest enemy that holds no hostage yet; that enemy's death frees it (it cheers and shows its
// emoji). Struck by a thrown object before then, it dies and the level is lost.
class People : public engine::Component, public engine::CollisionListener {
  public:
    engine::Handle<engine::Animator> _anim;
    std::vector<engine::Handle<engine::Rigidbody>> ragdoll;
    engine::Handle<engine::Renderer> mesh;
    bool _kill = false;
    engine::Handle<engine::GameObject> help;
    engine::Handle<engine::GameObject> _cam;
    engine::Handle<engine::GameObject> emoji;
    bool _free = false;

    // The guard is dead: the hostage is free.
    void Free();
    // Struck while held: it dies and the level is lost. A freed hostage cannot be killed.
    void Kill();

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

  private:
    void BindToNearestFreeEnemy();
};

}  // namespace game
