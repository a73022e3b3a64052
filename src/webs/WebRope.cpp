/*
 * Draws a rope growing from an emitter to a target. StartEmitting records the ends and steps,
 * resets the clock and arms the arrival callback. OnLateUpdate then follows the ends, works out
 * the progress and hands it to Simulate, which reports arrival and lays the line's points. Frames
 * do nothing until isEmitting is set, and losing either end clears it.
 */
#include "webs/WebRope.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"

namespace game {

void WebRope::StartEmitting(engine::GameObject& step1, engine::GameObject& step2,
                            engine::GameObject& from, engine::GameObject& to,
                            const engine::Object& owner, engine::Event<>::Callback onReachedDst,
                            const glm::vec3& normal, const engine::TemplateRef& EndRopPrefab) {
    if (engine::GameObject* tip = SpawnTip(EndRopPrefab, from.transform().position()))
        EndRopeT = tip;
    hitPointNormalEnd = normal;
    StartEmitting(step1, step2, from, to, owner, std::move(onReachedDst));
}

void WebRope::StartEmitting(engine::GameObject& step1, engine::GameObject& step2,
                            engine::GameObject& from, engine::GameObject& to,
                            const engine::Object& owner, engine::Event<>::Callback onReachedDst) {
    Step1 = &step1;
    Step2 = &step2;
    const glm::vec3 start = from.transform().position();
    BuildSplines(start, step1.transform().position(), step2.transform().position(),
                 to.transform().position(), 0.01f);
    Target = &to;
    Emitter = &from;
    if (engine::LineRenderer* line = Line()) {
        OrgEndWidth = line->widthMultiplier;
        // All points gather at the hand, so no older shape shows before the first late update.
        for (int i = 0; i < line->positionCount(); ++i)
            line->SetPosition(i, start);
    }
    t_TravellTime = 0.0f;
    isEmitting = true;
    isReached = false;
    Replace(onReached, owner, std::move(onReachedDst));
    // A fade left running would clear isEmitting when it completes, and destroy the rope if it was
    // asked to.
    FadeOutTween.Kill();
}

void WebRope::OnLateUpdate() {
    if (!isEmitting) return;
    if (!Target || !Emitter) {
        isEmitting = false;
        return;
    }
    const glm::vec3 target = Target->transform().position();
    startPointPosition = Emitter->transform().position();
    t_TravellDirection = Direction(startPointPosition, target);
    // With a duration of 0.5 and 0.25 elapsed the end is halfway; the clamp then holds it on the
    // target.
    endPointPosition =
        startPointPosition +
        (target - startPointPosition) * engine::Clamp01(t_TravellTime / RopeTravellDuration);
    if (EndRopeT) {
        PlaceTip(*EndRopeT, endPointPosition,
                 isReached ? hitPointNormalEnd : Direction(target, endPointPosition));
    }
    // Arrival follows this curve, not the end's position: Simulate reports it once the value
    // reaches 1.
    percentage = WobblingManupulationCurve.Evaluate(t_TravellTime / RopeTravellDuration);
    Simulate(engine::Clamp01(percentage), LinearCurve * 1.3f);
    t_TravellTime += engine().time().deltaTime();
}

void WebRope::Simulate(float progress, float blend) {
    if (progress >= 1.0f && !isReached) {
        // Set before the event, so the callback already sees it and later frames do not raise it
        // again.
        isReached = true;
        onReached.Raise();
        // The callback may have let go of the rope.
        if (!Target || !Emitter) return;
    }
    // Rebuilt each frame because the hand and the target can move; a missing step falls back to
    // the hand.
    RefreshSplines(startPointPosition, Step1 ? Step1->transform().position() : startPointPosition,
                   Step2 ? Step2->transform().position() : startPointPosition,
                   Target->transform().position());
    engine::LineRenderer* line = Line();
    if (!line) return;
    const int count = line->positionCount();
    const float travel = t_TravellTime / RopeTravellDuration;
    for (int i = 0; i < count; ++i) {
        line->SetPosition(i, CurvePosition(i, count, progress, blend) +
                                 WaveOffset(i, count, progress, travel, t_TravellDirection));
    }
}

}  // namespace game
