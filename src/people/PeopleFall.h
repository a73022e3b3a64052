#pragma once

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/LayerMask.h"
#include "platform/scene/TemplateRef.h"
#include "services/PhysicsLayers.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {

// A civilian to catch. It waits with its ragdoll held still until it falls (out of a window) or
// drifts up past the hero (the falling level); a web that catches it fixes it by a spring to the
// wall behind it, along the hero's view, and pays 200 coins. A drifting civilian that gets away
// ends the level with the coins saved so far.
class PeopleFall : public engine::Component {
  public:
    static constexpr int kReward = 200;
    static constexpr float kCatchableAfter = 0.4f;  // seconds from the start of its fall
    static constexpr float kLostAbove = 10.0f;      // a drifting civilian up here got away
    static constexpr float kLostBelow = -5.0f;      // a saved one that fell down here is gone
    static constexpr float kWebWithin = 2.0f;       // its wall web shows this near the wall
    static constexpr float kRestWithin = 0.3f;      // and it rests this near

    float rotateSpeed = 0.0f;
    engine::Handle<engine::Rigidbody> _rb;
    std::vector<engine::Handle<engine::Rigidbody>> ragdoll;  // root first
    engine::Handle<engine::Animator> _anim;
    bool _stoped = false;
    bool _makeWeb = false;
    bool falling = false;
    bool hold = false;
    bool getHit = false;
    bool saved = false;
    engine::LayerMask mask = engine::LayerMask::Of(layers::kDefault);
    engine::TemplateRef web;
    engine::Handle<engine::GameObject> _wallWeb;
    engine::Handle<engine::GameObject> _wallPoint;
    glm::quat _webRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // Starts its fall (or drift); it can be caught a moment later.
    void Fall();
    // A web caught it: a shot's or a tie's (`web`: a wall web shows) or a web ball's.
    void Get(bool web);
    // Its fall has gone on long enough for a web to catch it.
    void Catchable() { getHit = true; }
    void HideCoinsAnimation();

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

  private:
    void Ragdoll(bool held, bool gravity);
    void FixToWall();
    void MakeWallWeb();
    engine::Rigidbody* Root() const;
    bool _lost = false;  // it has ended the level
};

}  // namespace game
