#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/scene/TemplateRef.h"
#include "webs/SplineRope.h"

namespace game {

// The swing rope: a web line that grows from the hero's hand to a fixed point (a swing anchor
// in a jump, the helicopter after a win) and then stays stretched between them. It only draws
// and times: arrival is reported once, to a callback tied to its owner, and the rope fades away
// when the hero lets go.
class WebRope : public SplineRope {
  public:
    glm::vec3 endPointPosition{0.0f};    // the growing end
    glm::vec3 startPointPosition{0.0f};  // the hand
    glm::vec3 hitPointNormalEnd{0.0f};   // the tip faces along it after arrival
    bool isReached = false;
    engine::Event<> onReached;
    float OrgEndWidth = 0.0f;
    glm::vec3 t_TravellDirection{0.0f};
    float t_TravellTime = 0.0f;
    float percentage = 0.0f;

    // Each start makes `onReachedDst`, tied to `owner`, the one callback of `onReached`.
    void StartEmitting(engine::GameObject& step1, engine::GameObject& step2,
                       engine::GameObject& from, engine::GameObject& to,
                       const engine::Object& owner, engine::Event<>::Callback onReachedDst,
                       const glm::vec3& normal, const engine::TemplateRef& EndRopPrefab);
    void StartEmitting(engine::GameObject& step1, engine::GameObject& step2,
                       engine::GameObject& from, engine::GameObject& to,
                       const engine::Object& owner, engine::Event<>::Callback onReachedDst);
    // Shrinks the line to nothing, then destroys the rope.
    void FadeOut() { Fade(&engine::LineRenderer::widthMultiplier, true); }

  protected:
    void OnLateUpdate() override;

  private:
    void Simulate(float progress, float blend);
};

}  // namespace game
