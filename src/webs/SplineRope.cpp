/*
 * Lays points on a mix of two splines that share their ends. BuildSplines must come first, since
 * RefreshSplines addresses by index the control points it creates; CurvePosition then reads both
 * splines at the same parameter. The remaining helpers create, place and orient the rope's tips.
 */
#include "webs/SplineRope.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/math/Interpolation.h"
#include "platform/scene/SceneManager.h"

namespace game {

void SplineRope::BuildSplines(const glm::vec3& from, const glm::vec3& step1, const glm::vec3& step2,
                              const glm::vec3& to, float cornerHandle) {
    curvySplineLinear = engine::BezierSpline({from, to});
    curvySpline = engine::BezierSpline({from, step1, step2, to});
    curvySpline.SetHandleLength(2, cornerHandle);
}

void SplineRope::RefreshSplines(const glm::vec3& start, const glm::vec3& step1,
                                const glm::vec3& step2, const glm::vec3& end) {
    curvySpline.SetControlPoint(0, start);
    curvySpline.SetControlPoint(1, step1);
    curvySpline.SetControlPoint(2, step2);
    curvySpline.SetControlPoint(3, end);
    curvySplineLinear.SetControlPoint(0, start);
    curvySplineLinear.SetControlPoint(1, end);
}

glm::vec3 SplineRope::CurvePosition(int index, int count, float progress, float blend) {
    // Points spread over the travelled part only: index 5 of 10 at progress 0.5 reads both splines
    // at 0.25.
    percentageT_Index = static_cast<float>(index) / static_cast<float>(count) * progress;
    const glm::vec3 straight = curvySplineLinear.GetPosition(percentageT_Index);
    const glm::vec3 curved = curvySpline.GetPosition(percentageT_Index);
    // This weight belongs to the curved spline, despite its name: 0.25 moves the point a quarter
    // of the way from straight to curved.
    LinearPersentage = engine::Clamp01(blend);
    curvePersentage = 1.0f - LinearPersentage;
    return straight + LinearPersentage * (curved - straight);
}

engine::GameObject* SplineRope::SpawnTip(const engine::TemplateRef& source,
                                         const glm::vec3& position) {
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!source || !scenes) return nullptr;
    return scenes->Instantiate(source, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &gameObject());
}

void SplineRope::PlaceTip(engine::GameObject& tip, const glm::vec3& position,
                          const glm::vec3& facing) {
    tip.transform().SetPosition(position);
    // A zero vector has no direction, so the tip keeps its rotation.
    if (glm::length(facing) > 0.0f) tip.transform().SetRotation(engine::LookRotation(facing));
}

glm::vec3 SplineRope::Direction(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 offset = to - from;
    const float length = glm::length(offset);
    return length > 0.0f ? offset / length : glm::normalize(glm::vec3(1.0f));
}

}  // namespace game
