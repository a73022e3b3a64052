#pragma once

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/path/BezierSpline.h"
#include "platform/scene/TemplateRef.h"
#include "webs/WebLine.h"

namespace game {

// A rope laid along a blend of two splines from the hand: a straight one to the target, and a
// curved one that passes two control objects beside the hands on the way. The hero eases the
// blend (`LinearCurve`) with the pose of its hands.
class SplineRope : public WebLine {
  public:
    float RopeTravellDuration = 2.0f;
    engine::BezierSpline curvySpline;        // start, Step1, Step2, Target
    engine::BezierSpline curvySplineLinear;  // start, Target
    float LinearCurve = 0.0f;                // 0 straight .. 1 curved
    engine::Handle<engine::GameObject> Step1, Step2;
    engine::Handle<engine::GameObject> Target, Emitter;
    engine::Handle<engine::GameObject> EndRopeT, StartRopeT;
    float curvePersentage = 0.0f, LinearPersentage = 0.0f, percentageT_Index = 0.0f;

  protected:
    // Both splines anew; the curved one turns at `step2` almost as a corner (`cornerHandle`).
    void BuildSplines(const glm::vec3& from, const glm::vec3& step1, const glm::vec3& step2,
                      const glm::vec3& to, float cornerHandle);
    // Moves the splines' control points to where their objects stand now.
    void RefreshSplines(const glm::vec3& start, const glm::vec3& step1, const glm::vec3& step2,
                        const glm::vec3& end);
    // Point `index` of `count` at progress `progress` on the blend `blend` of the splines.
    glm::vec3 CurvePosition(int index, int count, float progress, float blend);
    // A tip made from `source` at `position`, under the rope; nullptr without a template.
    engine::GameObject* SpawnTip(const engine::TemplateRef& source, const glm::vec3& position);
    // Puts `tip` at `position`, its forward axis along `facing` (any axis when that is zero).
    static void PlaceTip(engine::GameObject& tip, const glm::vec3& position,
                         const glm::vec3& facing);
    // The unit vector from `from` to `to`; (1, 1, 1) normalised when the two coincide.
    static glm::vec3 Direction(const glm::vec3& from, const glm::vec3& to);
};

}  // namespace game
