/*
 * Drives a web rope from its first shot, through a second shot that ties two objects, to the
 * springs that pull them together. StartEmitting sets up the first leg and StartHookingShoot the
 * second; OnUpdate then advances both through Travel, which calls UpdateLine for arrivals and
 * drawing and UpdateSprings for the joints. The second arrival sets setupSpring, and the next
 * Travel builds the joints in MakeSprings. OnFixedUpdate keeps the hit point on its body and
 * places the rope's tips. A false result from Travel or MakeSprings means the rope is destroying
 * itself, so the caller must stop.
 */
#include "webs/HookRope.h"

#include <glm/geometric.hpp>

#include "daily/DailyChallengesHandler.h"
#include "hero/Player.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/math/Interpolation.h"
#include "services/PhysicsLayers.h"

namespace game {

namespace {

// Where an object stands, or `fallback` when it is gone.
glm::vec3 PositionOr(const engine::Handle<engine::GameObject>& object, const glm::vec3& fallback) {
    return object ? object->transform().position() : fallback;
}

}  // namespace

// Starts the first leg from `from` to the hit point on `to`. The two steps shape the curve between
// them, and `onReachedDst` is raised by UpdateLine when the web lands.
void HookRope::StartEmitting(engine::GameObject& step1, engine::GameObject& step2,
                             engine::GameObject& from, engine::GameObject& to,
                             const glm::vec3& hookPos, const glm::vec3& normal,
                             const engine::Object& owner, ReachedFirst::Callback onReachedDst,
                             const engine::TemplateRef& EndRopPrefab) {
    Step1 = &step1;
    Step2 = &step2;
    const glm::vec3 start = from.transform().position();
    BuildSplines(start, step1.transform().position(), step2.transform().position(),
                 to.transform().position(), 0.005f);

    Target = &CreateChild("Hooked", gameObject(), hookPos);
    Emitter = &from;
    // Kept so that OnFixedUpdate can put the hit point back on the object as it moves.
    hookOffset = hookPos - to.transform().position();
    hitPointNormalStart = normal;

    if (engine::Rigidbody* body = to.GetComponent<engine::Rigidbody>()) {
        t_HookedRigidbody = body;
    } else {
        // An object without a body gets an immovable one at the hit point. That body already
        // stands where the web landed, so the offset is cleared after its use here; keeping it
        // would count the offset twice.
        t_HookedRigidbody = &FrozenBody("freezdRigid", to, to.transform().position() + hookOffset);
        hookOffset = glm::vec3(0.0f);
    }
    engine::Rigidbody* hook = Target->GetComponent<engine::Rigidbody>();
    if (!hook) hook = &Target->AddComponent<engine::Rigidbody>();
    hook->isKinematic = true;
    HookRigidbody = hook;

    if (engine::LineRenderer* line = Line()) {
        // Gathers every point at the hand, so no old shape shows before the first UpdateLine.
        for (int i = 0; i < line->positionCount(); ++i)
            line->SetPosition(i, start);
    }
    HittedObject_FirstShoot = &to;
    t_TravellTime_1 = 0.0f;
    percentage_1 = 0.0f;
    Replace(onReached, owner, std::move(onReachedDst));
    isReached_1 = false;
    isEmitting = true;
    if (engine::GameObject* tip = SpawnTip(EndRopPrefab, start)) EndRopeT = tip;
    FadeOutTween.Kill();
}

// Starts the second leg, which lets the hand's end go and sends it to `HookPos`. The springs
// callback is replaced even when the shot is then refused, because a second leg is under way or
// has already landed.
void HookRope::StartHookingShoot(const glm::vec3& HookPos, const glm::vec3& normal,
                                 const engine::Object& owner, ReachedSecond::Callback onReachedDst,
                                 SpringsMade::Callback onSetupSpringsCallback,
                                 engine::GameObject& hittedObject,
                                 const engine::TemplateRef& StartRopPrefab) {
    Replace(onSetupSprings, owner, std::move(onSetupSpringsCallback));
    if (isReached_2 || isShootHooking) return;
    constantDistance = glm::distance(PositionOr(Target, HookPos), PositionOr(Emitter, HookPos));
    t_TravellTime_2 = 0.0f;
    percentage_2 = 0.0f;
    isEmitting = true;

    engine::GameObject& end = CreateChild("HookPosition", gameObject(), HookPos);
    HookPosition = &end;
    hitPointNormalEnd = normal;
    if (!end.GetComponent<engine::Rigidbody>()) {
        engine::Rigidbody& body = end.AddComponent<engine::Rigidbody>();
        body.drag = 2.0f;
        body.angularDrag = 2.0f;
        body.isKinematic = true;
    }
    if (engine::Rigidbody* body = hittedObject.GetComponent<engine::Rigidbody>()) {
        // Parented to the hit object, the end follows it as it moves.
        end.SetParent(&hittedObject);
        TargetRigidbody = body;
    } else {
        TargetRigidbody = &FrozenBody("SecondfreezdRigid", hittedObject, HookPos);
    }
    HittedObject_SecondShoot = &hittedObject;
    Replace(onReachedSecond, owner, std::move(onReachedDst));
    isReached_2 = false;
    isShootHooking = true;
    if (engine::GameObject* tip = SpawnTip(StartRopPrefab, startPointPosition)) StartRopeT = tip;
}

// Ends less than 2 units apart get a mass scale of 1000, others 100. UpdateSprings copies these
// values to the joints at each call, so a change also reaches springs already made.
void HookRope::MaximaseSpring() {
    const float distance = glm::distance(hitPointStart(), startPointPosition);
    springMassScale = springConnectedMassScale = distance < 2.0f ? 1000.0f : 100.0f;
}

glm::vec3 HookRope::hitPointStart() const {
    // With the hit point gone this gives the world origin, so check Target first where the
    // difference matters.
    return PositionOr(Target, glm::vec3(0.0f));
}

void HookRope::OnUpdate() {
    if (isEmitting && !Travel()) return;
    // Once tied, the rope has no purpose after either object is destroyed.
    if (isReached_2 && (!HittedObject_FirstShoot || !HittedObject_SecondShoot)) DestroySelf();
}

bool HookRope::Travel() {
    if (!Target || !Emitter) {
        // Losing an end stops the travel but keeps the rope, hence true: OnUpdate must still check
        // the tied objects.
        isEmitting = false;
        return true;
    }
    const float deltaTime = engine().time().deltaTime();
    const glm::vec3 emitter = Emitter->transform().position();
    if (isShootHooking && HookPosition) {
        const glm::vec3 hook = HookPosition->transform().position();
        t_TravellDirection_2 = Direction(emitter, hook);
        // The time is advanced after its use, so the end leaves from the hand itself; halfway
        // through RopeTravellDuration it is halfway to the hook.
        startPointPosition =
            emitter + (hook - emitter) * engine::Clamp01(t_TravellTime_2 / RopeTravellDuration);
        endPointPosition_2 = endPointPosition_1;
        t_TravellTime_2 += deltaTime;
    } else {
        startPointPosition = emitter;
    }
    const glm::vec3 target = Target->transform().position();
    t_TravellDirection_1 = Direction(emitter, target);
    endPointPosition_1 =
        startPointPosition +
        (target - startPointPosition) * engine::Clamp01(t_TravellTime_1 / RopeTravellDuration);
    t_TravellTime_1 += deltaTime;
    // Arrival is judged by these percentages and not by time, so the curve has to reach 1 for a
    // leg to land. The second is evaluated before any second shot too, so the curve must also
    // start below 1.
    percentage_1 =
        engine::Clamp01(WobblingManupulationCurve.Evaluate(t_TravellTime_1 / RopeTravellDuration));
    percentage_2 =
        engine::Clamp01(WobblingManupulationCurve.Evaluate(t_TravellTime_2 / RopeTravellDuration));

    if (setupSpring && !isSpringSetuped) {
        // Set before the attempt, so the joints are built at most once.
        isSpringSetuped = true;
        if (!MakeSprings()) return false;
    }
    // After the tie, losing a body, a hit object or the hook end leaves nothing to pull, so the
    // whole rope goes.
    if (isSpringSetuped && (!TargetRigidbody || !toRigidbody || !HittedObject_FirstShoot ||
                            !HittedObject_SecondShoot || !HookPosition)) {
        DestroySelf();
        return false;
    }
    // A second shot flattens the curve, drawing the rope taut between its two ends.
    UpdateLine(isShootHooking ? 0.0f : LinearCurve * 1.5f);
    UpdateSprings();
    return true;
}

// Reports at most one challenge for a tie, whichever end was hit first. The tests run in order, so
// a grabbable object tagged Building counts as an object, not as a wall; a tie without an enemy
// reports nothing.
void HookRope::ReportTie() const {
    const engine::GameObject* first = HittedObject_FirstShoot.Get();
    const engine::GameObject* second = HittedObject_SecondShoot.Get();
    if (!first || !second) return;
    auto enemy = [](const engine::GameObject& o) { return o.layer() == layers::kLiveEnemyPart; };
    auto object = [](const engine::GameObject& o) { return o.layer() == layers::kGrabbable; };
    auto wall = [](const engine::GameObject& o) {
        return o.CompareTag("Building") || o.CompareTag("Roof");
    };
    if (enemy(*first) && enemy(*second))
        DailyChallengesHandler::Report(DailyChallengeType::EnemiesStuckTogether, 1);
    else if ((enemy(*first) && object(*second)) || (object(*first) && enemy(*second)))
        DailyChallengesHandler::Report(DailyChallengeType::EnemyStuckObject, 1);
    else if ((wall(*first) && enemy(*second)) || (enemy(*first) && wall(*second)))
        DailyChallengesHandler::Report(DailyChallengeType::EnemiesStuckWallCeiling, 1);
}

void HookRope::UpdateLine(float blend) {
    if (!isReached_1 && percentage_1 >= 1.0f) {
        // Each flag is raised before its callbacks run, so they see the rope as landed and the
        // event fires once for each leg.
        isReached_1 = true;
        onReached.Raise(hitPointStart(), hitPointNormalStart, HittedObject_FirstShoot.Get());
    }
    if (!isReached_2 && percentage_2 >= 1.0f) {
        isReached_2 = true;
        // With both steps on the hook, the curve no longer bends through the first shot's points.
        Step1 = HookPosition;
        Step2 = HookPosition;
        onReachedSecond.Raise(hitPointStart(), hitPointNormalStart, startPointPosition,
                              hitPointNormalEnd, HittedObject_FirstShoot.Get(),
                              HittedObject_SecondShoot.Get(), *this);
        ReportTie();
        setupSpring = true;
    }
    engine::LineRenderer* line = Line();
    // Checked only after the arrivals, so a rope without a line still reports them and ties.
    if (!line) return;
    line->SetEnabled(!hideLine);

    isStatic = endPointPosition_1 == lastEndPointPosition_1 &&
               startPointPosition == lastStartPointPosition;
    // Neither end moved since the last drawing, so the points already set still hold.
    if (isStatic) return;
    lastStartPointPosition = startPointPosition;
    lastEndPointPosition_1 = endPointPosition_1;

    const glm::vec3 target = hitPointStart();
    if (!initSpringJoint) {
        const bool steps = Step1 && Step2;
        RefreshSplines(startPointPosition, steps ? Step1->transform().position() : target,
                       steps ? Step2->transform().position() : target, target);
    }
    const int count = line->positionCount();
    const float travel = t_TravellTime_1 / RopeTravellDuration;
    const float curveProgress = isShootHooking ? 1.0f : percentage_1;
    for (int i = 0; i < count; ++i) {
        glm::vec3 point;
        if (initSpringJoint) {
            // Spreads the points evenly: of five, the one with index 2 lies at 0.5. A line of one
            // point would divide by zero, so it stays at the start.
            const float along = count > 1 ? static_cast<float>(i) / (count - 1) : 0.0f;
            point = startPointPosition + (endPointPosition_1 - startPointPosition) * along;
        } else {
            point = CurvePosition(i, count, curveProgress, blend) +
                    WaveOffset(i, count, percentage_1, travel, t_TravellDirection_1);
        }
        line->SetPosition(i, point);
    }
}

// Ties the two bodies with a pair of joints, one on each, connected crosswise so that both are
// pulled. Needs both bodies and both rope ends; if one is missing the rope destroys itself.
bool HookRope::MakeSprings() {
    if (!t_HookedRigidbody || !TargetRigidbody || !HookPosition || !Target) {
        DestroySelf();
        return false;
    }
    // When the first body cannot move, its hit point serves as the kinematic end; otherwise the
    // second hook does.
    engine::GameObject& kinematicEnd = t_HookedRigidbody->IsFrozen() ? *Target : *HookPosition;
    engine::SpringJoint& from = t_HookedRigidbody->gameObject().AddComponent<engine::SpringJoint>();
    engine::SpringJoint& to = TargetRigidbody->gameObject().AddComponent<engine::SpringJoint>();
    fromSpringJoint = &from;
    toSpringJoint = &to;
    engine::Rigidbody* end = kinematicEnd.GetComponent<engine::Rigidbody>();
    if (!end) end = &kinematicEnd.AddComponent<engine::Rigidbody>();
    end->isKinematic = true;
    toRigidbody = end;

    // Both shots hit the same body, which cannot be tied to itself. The joints added above are
    // removed by OnDestroy.
    if (TargetRigidbody == t_HookedRigidbody) {
        // A shot fired since this tie has a rope of its own, which the undone tie leaves alone.
        Player* player = Player::Instance.Get();
        if (player && (!player->_hookRope || player->_hookRope.Get() == this))
            player->RemoveShoot();
        DestroySelf();
        return false;
    }
    from.connectedBody = TargetRigidbody;
    to.connectedBody = t_HookedRigidbody;
    for (engine::Rigidbody* body : {t_HookedRigidbody.Get(), TargetRigidbody.Get()}) {
        body->drag = 0.0f;
        body->angularDrag = 5.0f;
    }
    // Far ends are pulled softly and damped hard; near ones snap together.
    const float reach = engine::Clamp01(glm::distance(hitPointStart(), startPointPosition) / 15.0f);
    const float massScale = end->mass * springMassScale;
    for (engine::SpringJoint* joint : {&from, &to}) {
        // Ends 7.5 units apart give a reach of 0.5, so spring 5.5 and damper 0.4; from 15 units
        // on, the values stay at 1 and 0.7.
        joint->spring = engine::Lerp(10.0f, 1.0f, reach);
        joint->damper = engine::Lerp(0.1f, 0.7f, reach);
        joint->minDistance = 0.2f;
        joint->maxDistance = 0.5f;
        joint->autoConfigureConnectedAnchor = false;
        joint->connectedAnchor = glm::vec3(0.0f);
        joint->massScale = joint->connectedMassScale = massScale;
        joint->enablePreprocessing = false;
        joint->enableCollision = false;
    }
    onSetupSprings.Raise(&from, &to, *this);
    return true;
}

void HookRope::UpdateSprings() {
    if (!fromSpringJoint || !toSpringJoint) return;
    const float distance = glm::distance(hitPointStart(), startPointPosition);
    // The first call records the starting values that closing is measured against, and switches
    // UpdateLine from the curve to a straight line.
    if (!initSpringJoint) {
        initSpringJoint = true;
        orgSpring = LateOrgDamper = fromSpringJoint->spring;
        orgDamper = fromSpringJoint->damper;
        distanceSpring = distance - 1.0f;
    }
    for (engine::SpringJoint* joint : {fromSpringJoint.Get(), toSpringJoint.Get()}) {
        joint->connectedMassScale = springConnectedMassScale;
        joint->massScale = springMassScale;
    }
    // Ends that started within a unit of each other count as closed at once.
    const bool closed = distanceSpring <= 0.0f || 1.0f - distance / distanceSpring >= 0.96f;
    if (closed && !Close) {
        Close = true;
        onRemoveRigids.Raise();
    }
    // Ends this far apart lose their joints while the rope itself stays; later calls return at the
    // top.
    if (distance > 1000.0f) {
        engine().Destroy(*toSpringJoint);
        engine().Destroy(*fromSpringJoint);
    }
}

void HookRope::OnFixedUpdate() {
    // The hit point is the rope's child, not the object's, so it has to be moved along here. The
    // offset is in world axes and does not turn with the body.
    if (Target && t_HookedRigidbody)
        Target->transform().SetPosition(t_HookedRigidbody->transform().position() + hookOffset);
    if (EndRopeT) {
        // In flight the tip points along the rope; once landed it lies against the surface by its
        // normal.
        PlaceTip(
            *EndRopeT, endPointPosition_1,
            isReached_1 ? hitPointNormalStart : Direction(hitPointStart(), endPointPosition_1));
    }
    if (HookPosition && StartRopeT) {
        PlaceTip(*StartRopeT, startPointPosition,
                 isReached_2 ? hitPointNormalEnd
                             : Direction(HookPosition->transform().position(), startPointPosition));
    }
}

void HookRope::OnDestroy() {
    WebLine::OnDestroy();
    // The joints sit on the tied objects, not on the rope, and would go on pulling after it is
    // gone.
    if (toSpringJoint) engine().Destroy(*toSpringJoint);
    if (fromSpringJoint) engine().Destroy(*fromSpringJoint);
}

engine::GameObject& HookRope::CreateChild(const char* name, engine::GameObject& parent,
                                          const glm::vec3& position) {
    engine::GameObject& child = parent.scene().CreateObject(name, &parent);
    child.transform().SetPosition(position);
    return child;
}

engine::Rigidbody& HookRope::FrozenBody(const char* name, engine::GameObject& parent,
                                        const glm::vec3& position) {
    engine::Rigidbody& body = CreateChild(name, parent, position).AddComponent<engine::Rigidbody>();
    // A fully frozen body gives the springs a fixed point, so only the other end moves.
    body.constraints = engine::RigidbodyConstraints::FreezeAll;
    return body;
}

void HookRope::DestroySelf() {
    // Cleared first, so OnUpdate does not travel again should it still run before the object is
    // gone.
    isEmitting = false;
    engine().Destroy(gameObject());
}

}  // namespace game
