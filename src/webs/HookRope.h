#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SpringJoint.h"
#include "platform/scene/TemplateRef.h"
#include "webs/SplineRope.h"

namespace game {

// The rope of a plain shot, in two stages. First it grows from the hand to a point on the first
// target, hooks that point so the end follows the target, and reports arrival. A second shot
// sends the rope's other end from the hand to a second target; on arrival the rope joins the
// two with a pair of springs that pull them together, and from then on it is drawn straight.
// Each report is an event whose callbacks are tied to an owner, so a rope that outlives the one
// who shot it calls no one.
class HookRope : public SplineRope {
  public:
    using ReachedFirst = engine::Event<glm::vec3, glm::vec3, engine::GameObject*>;
    using ReachedSecond = engine::Event<glm::vec3, glm::vec3, glm::vec3, glm::vec3,
                                        engine::GameObject*, engine::GameObject*, HookRope&>;
    using SpringsMade = engine::Event<engine::SpringJoint*, engine::SpringJoint*, HookRope&>;

    bool hideLine = false;
    engine::Handle<engine::GameObject> HittedObject_FirstShoot, HittedObject_SecondShoot;
    engine::Handle<engine::GameObject> HookPosition;  // the second end
    glm::vec3 hookOffset{0.0f};          // first hit point from the first hit object's body
    glm::vec3 startPointPosition{0.0f};  // the hand, or the travelling second end
    glm::vec3 endPointPosition_1{0.0f};  // the growing first end
    glm::vec3 endPointPosition_2{0.0f};
    glm::vec3 hitPointNormalStart{0.0f}, hitPointNormalEnd{0.0f};
    bool isShootHooking = false;
    bool isReached_1 = false, isReached_2 = false;
    ReachedFirst onReached;
    ReachedSecond onReachedSecond;
    engine::Event<> onRemoveRigids;  // the tied ends have closed in
    SpringsMade onSetupSprings;
    float OrgEndWidth = 0.0f;
    float constantDistance = 0.0f;
    glm::vec3 t_TravellDirection_1{0.0f}, t_TravellDirection_2{0.0f};
    float t_TravellTime_1 = 0.0f, t_TravellTime_2 = 0.0f;
    float percentage_1 = 0.0f, percentage_2 = 0.0f;
    float distanceSpring = 0.0f;
    float orgSpring = 0.0f, orgDamper = 0.0f, LateOrgDamper = 0.0f;
    bool Close = false;
    bool initSpringJoint = false, setupSpring = false, isSpringSetuped = false;
    glm::vec3 lastStartPointPosition{0.0f}, lastEndPointPosition_1{0.0f};
    bool isStatic = false;
    engine::Handle<engine::Rigidbody> HookRigidbody, t_HookedRigidbody, toRigidbody,
        TargetRigidbody;
    engine::Handle<engine::SpringJoint> fromSpringJoint, toSpringJoint;
    float springMassScale = 5.0f, springConnectedMassScale = 5.0f;

    // First stage: from the hand `from` to `hookPos` on `to`. `onReachedDst`, tied to `owner`,
    // replaces the arrival callback.
    void StartEmitting(engine::GameObject& step1, engine::GameObject& step2,
                       engine::GameObject& from, engine::GameObject& to, const glm::vec3& hookPos,
                       const glm::vec3& normal, const engine::Object& owner,
                       ReachedFirst::Callback onReachedDst,
                       const engine::TemplateRef& EndRopPrefab);
    // Second stage: the other end to `HookPos` on `hittedObject`; once per rope. The callbacks,
    // tied to `owner`, replace those of the second arrival and of the springs.
    void StartHookingShoot(const glm::vec3& HookPos, const glm::vec3& normal,
                           const engine::Object& owner, ReachedSecond::Callback onReachedDst,
                           SpringsMade::Callback onSetupSpringsCallback,
                           engine::GameObject& hittedObject,
                           const engine::TemplateRef& StartRopPrefab);
    void MaximaseSpring();
    void LoweringSpring() { springMassScale = springConnectedMassScale = 10.0f; }
    // Shrinks the line to nothing; the rope stays.
    void FadeOut() { Fade(&engine::LineRenderer::widthMultiplier, false); }

    glm::vec3 hitPointStart() const;
    glm::vec3 hitPointEnd() const { return startPointPosition; }

  protected:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

  private:
    // Runs the stages; false once the rope has destroyed itself.
    bool Travel();
    void UpdateLine(float blend);
    // Two enemies tied together, an enemy tied to an object or to a wall count for the daily
    // challenges.
    void ReportTie() const;
    // The springs between the two ends; false when both ends sit on one body.
    bool MakeSprings();
    void UpdateSprings();
    engine::GameObject& CreateChild(const char* name, engine::GameObject& parent,
                                    const glm::vec3& position);
    engine::Rigidbody& FrozenBody(const char* name, engine::GameObject& parent,
                                  const glm::vec3& position);
    void DestroySelf();
};

}  // namespace game
