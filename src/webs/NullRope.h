#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/Rigidbody.h"
#include "webs/WebLine.h"

namespace game {

// The strand of a shot that hooks nothing. Its tip (`Target`, a physics body) flies off, its
// tail (`from`) follows at the strand's full length, and the strand writhes more and more until
// it is destroyed 10 s after the throw. Reaching full length is reported once, to a callback tied
// to its owner, so a strand that outlives the one who threw it calls no one.
class NullRope : public WebLine {
  public:
    float RopeTravellDistance = 2.0f;
    float RopeTravellVelocitySpeed = 100.0f;  // launch speed of the tip, and its limit
    float RopeTravellLinearSpeed = 10.0f;     // tip speed in the straight-line mode
    float VelocityDamp = 5.0f;                // divides the downward pull added each frame
    engine::Handle<engine::GameObject> Target, from;
    engine::Handle<engine::GameObject> emitter, follow;
    engine::Handle<engine::Rigidbody> r_rigidbody;
    bool isLinearMove = false, isFollowMove = false;
    bool isFinished = false;
    engine::Event<> onFinished;
    float OrgEndWidth = 0.1f;
    glm::vec3 t_TravellDirection{0.0f};
    glm::vec3 t_FromfromToTarget{0.0f};
    float t_TravellRemaining = 0.0f;
    glm::vec3 LinearVelocity{0.0f};
    float time = 0.0f;
    float percentage = 0.0f;

    NullRope();

    // Each start makes `onReachedDst`, tied to `owner`, the one callback of `onFinished`.
    // Velocity mode: the tip is thrown along `direction`.
    void StartEmitting(engine::GameObject& emittefrom, const glm::vec3& direction,
                       const engine::Object& owner, engine::Event<>::Callback onReachedDst);
    // Follow mode: the tip rides on `followTo` and the strand fades once it settles.
    void StartEmitting(engine::GameObject& emittefrom, engine::GameObject& followTo,
                       const engine::Object& owner, engine::Event<>::Callback onReachedDst);
    // Straight-line mode toward `point`.
    void StartEmitting(engine::GameObject& emittefrom, const engine::Object& owner,
                       engine::Event<>::Callback onReachedDst, const glm::vec3& point);
    void OnFinishedEmitting();
    void FadeOut() { Fade(&engine::LineRenderer::endWidth, true); }

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    // Common start: back in the hand, line reset, destruction in 10 s.
    void Start(engine::GameObject& emittefrom, const engine::Object& owner,
               engine::Event<>::Callback onReachedDst);
    void MoveTip(float deltaTime);
    void LayLine(float progress);
};

}  // namespace game
