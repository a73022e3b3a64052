/*
 * Animates a loose strand between a moving tip and a tail. Every StartEmitting overload goes
 * through Start, which puts both ends at the hand, and then sets up how the tip will move. Each
 * frame OnUpdate measures the stretch, lets MoveTip advance the tip, places the tail and has
 * LayLine redraw the points. Until isFinished is set the tail is held at the emitter; from then on
 * it trails the tip.
 */
#include "webs/NullRope.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"

namespace game {

namespace {

// A zero vector stays zero instead of being divided by its length, which would put NaN into
// positions when hand and goal coincide.
glm::vec3 Unit(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}

}  // namespace

NullRope::NullRope() {
    // The wave runs full from the middle of the strand on.
    LenghtManupulationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.5f, 1.0f);
}

void NullRope::OnStart() {
    // FadeOut works on the line's end width, so the original is kept here for Start to restore.
    if (engine::LineRenderer* line = Line()) OrgEndWidth = line->endWidth;
}

void NullRope::Start(engine::GameObject& emittefrom, const engine::Object& owner,
                     engine::Event<>::Callback onReachedDst) {
    emitter = &emittefrom;
    const glm::vec3 hand = emittefrom.transform().position();
    if (Target) Target->transform().SetPosition(hand);
    if (from) from->transform().SetPosition(hand);
    // Stays null when the tip or its body is missing; the overloads then skip the body and the
    // next OnUpdate ends the emission.
    r_rigidbody = Target ? Target->GetComponent<engine::Rigidbody>() : nullptr;
    if (engine::LineRenderer* line = Line()) {
        line->endWidth = OrgEndWidth;
        for (int i = 0; i < line->positionCount(); ++i)
            line->SetPosition(i, hand);
    }
    isEmitting = true;
    isFinished = false;
    Replace(onFinished, owner, std::move(onReachedDst));
    engine().Destroy(gameObject(), 10.0f);
}

void NullRope::StartEmitting(engine::GameObject& emittefrom, const glm::vec3& direction,
                             const engine::Object& owner, engine::Event<>::Callback onReachedDst) {
    Start(emittefrom, owner, std::move(onReachedDst));
    if (r_rigidbody) {
        r_rigidbody->velocity = direction * RopeTravellVelocitySpeed;
        r_rigidbody->useGravity = false;
    }
    t_TravellDirection = direction;
}

void NullRope::StartEmitting(engine::GameObject& emittefrom, engine::GameObject& followTo,
                             const engine::Object& owner, engine::Event<>::Callback onReachedDst) {
    Start(emittefrom, owner, std::move(onReachedDst));
    // This mode writes the tip's transform directly, so the body is made kinematic to keep forces
    // and gravity from moving it as well.
    if (r_rigidbody) r_rigidbody->isKinematic = true;
    t_TravellDirection = Unit(followTo.transform().position() - emittefrom.transform().position());
    follow = &followTo;
    // Holds a position, not a speed: a point 4 units short of the target, which MoveTip eases
    // toward the tip to tell when the strand has settled.
    LinearVelocity = followTo.transform().position() - 4.0f * t_TravellDirection;
    isFollowMove = true;
}

void NullRope::StartEmitting(engine::GameObject& emittefrom, const engine::Object& owner,
                             engine::Event<>::Callback onReachedDst, const glm::vec3& point) {
    Start(emittefrom, owner, std::move(onReachedDst));
    if (r_rigidbody) r_rigidbody->isKinematic = true;
    t_TravellDirection = Unit(point - emittefrom.transform().position());
    isLinearMove = true;
}

void NullRope::OnFinishedEmitting() {
    onFinished.Raise();
}

void NullRope::OnUpdate() {
    if (!isEmitting) return;
    if (!Target || !from || !r_rigidbody) {
        isEmitting = false;
        return;
    }
    const float deltaTime = engine().time().deltaTime();
    t_FromfromToTarget = Target->transform().position() - from->transform().position();
    // Measured before MoveTip, so it reflects the tip as the last frame left it. With the default
    // length of 2, ends 1 apart give 0.5 and ends 2 apart give 1, which finishes the flight.
    percentage = glm::length(t_FromfromToTarget) / RopeTravellDistance;
    MoveTip(deltaTime);
    if (!isFinished && percentage >= 1.0f) {
        isFinished = true;
        OnFinishedEmitting();
    }
    if (isFinished) {
        t_TravellDirection = Unit(t_FromfromToTarget);
        const float trail = isFollowMove ? 1.0f : RopeTravellDistance;
        // The tail eases toward a point behind the tip on the line between the ends, closing 10 *
        // deltaTime of the gap: a fifth of it in a 0.02 s frame.
        const glm::vec3 aim = Target->transform().position() - t_TravellDirection * trail;
        from->transform().SetPosition(
            engine::Lerp(from->transform().position(), aim, 10.0f * deltaTime));
        // Added outside the clamp below, so the progress given to the wave keeps growing past 1
        // after the finish.
        t_TravellRemaining += deltaTime;
    } else if (emitter) {
        from->transform().SetPosition(emitter->transform().position());
    }
    LayLine(engine::Clamp01(WobblingManupulationCurve.Evaluate(percentage)) + t_TravellRemaining);
}

void NullRope::MoveTip(float deltaTime) {
    // Equal flags mean velocity mode, which therefore needs no flag of its own.
    const bool velocityMode = isLinearMove == isFollowMove;
    if (velocityMode) {
        // With the defaults the pull is 100 / 5 = 20 a frame: a level throw at 100 becomes (100,
        // -20), about 102 long, and is scaled back to roughly (98, -20). The path bends down while
        // the speed stays within the limit.
        glm::vec3 velocity = r_rigidbody->velocity +
                             glm::vec3(0.0f, -1.0f, 0.0f) * RopeTravellVelocitySpeed / VelocityDamp;
        if (glm::length(velocity) > RopeTravellVelocitySpeed)
            velocity = glm::normalize(velocity) * RopeTravellVelocitySpeed;
        r_rigidbody->velocity = velocity;
    } else if (isLinearMove) {
        Target->transform().Translate(t_TravellDirection * RopeTravellLinearSpeed * deltaTime);
    } else {
        time += deltaTime;
        if (follow) Target->transform().SetPosition(follow->transform().position());
        const glm::vec3 tip = Target->transform().position();
        // For a target at rest the gap shrinks from 4 by 16% in each 0.02 s frame and falls below
        // 0.5 after 12 frames. The 0.8 s limit ends the wait for a target that keeps moving away.
        LinearVelocity = engine::Lerp(LinearVelocity, tip, 8.0f * deltaTime);
        if (!isFinished && (glm::distance(tip, LinearVelocity) <= 0.5f || time >= 0.8f)) {
            isFinished = true;
            FadeOut();
        }
    }
}

void NullRope::LayLine(float progress) {
    engine::LineRenderer* line = Line();
    if (!line) return;
    const int count = line->positionCount();
    const glm::vec3 tail = from->transform().position();
    const glm::vec3 tip = Target->transform().position();
    for (int i = 0; i < count; ++i) {
        // With 10 points the last one lies 9/10 of the way along, just short of the tip. A count
        // of zero skips the loop and so the division.
        const float along = engine::Clamp01(static_cast<float>(i) / static_cast<float>(count));
        line->SetPosition(i, tail + (tip - tail) * along +
                                 WaveOffset(i, count, progress, progress, t_TravellDirection));
    }
}

}  // namespace game
