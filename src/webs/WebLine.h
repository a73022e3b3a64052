#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Material;
}

namespace game {

// What every web line shares: the line it draws, the damped wave that makes a travelling strand
// tremble, and the fade that shrinks it away.
class WebLine : public engine::Component {
  public:
    float FadeRopeDuration = 1.0f;
    float WaveLenght = 3.0f;  // largest sideways swing, reached at the hand
    int wobbleCount = 5;      // half swings of the wave's envelope over the travel
    int waveCount = 10;       // wave periods along the line
    engine::Ease RopeFadeOutEaseType = engine::Ease::OutBack;
    engine::AnimationCurve WobblingManupulationCurve;
    engine::AnimationCurve WaveTravelManupulationCurve;
    engine::AnimationCurve LenghtManupulationCurve;
    engine::Handle<engine::LineRenderer> lineRenderer;
    bool isEmitting = false;
    // Values of the last point laid, kept for inspection.
    float reversePercentage = 0.0f, amplitude = 0.0f, waveMagnitude = 0.0f;
    engine::TweenHandle FadeOutTween;

    // The worn skin's line materials; an empty list keeps the authored ones.
    void SetRopeSkin(const std::vector<std::shared_ptr<engine::Material>>& materials);

  protected:
    void OnDestroy() override { FadeOutTween.Kill(); }

    // The own line renderer, taken on first use.
    engine::LineRenderer* Line();
    // Sideways push of line point `index` of `count` at travel progress `progress`; the wave's
    // travel curve is read at `travel`, and the push is across `direction`.
    glm::vec3 WaveOffset(int index, int count, float progress, float travel,
                         const glm::vec3& direction);
    // A vector across `normal`, drawn afresh each call so a travelling line trembles; not
    // normalised.
    glm::vec3 RandomTangent(const glm::vec3& normal);
    // Shrinks the line's `width` to 0 over the fade's duration and easing; then the rope stops,
    // and is destroyed when `destroy` is set.
    void Fade(float engine::LineRenderer::*width, bool destroy);
    // Makes `callback`, tied to `owner`, the one callback of `event`; an empty one leaves none.
    template <class... Args>
    static void Replace(engine::Event<Args...>& event, const engine::Object& owner,
                        typename engine::Event<Args...>::Callback callback) {
        event.Clear();
        if (callback) event.Subscribe(owner, std::move(callback));
    }
};

}  // namespace game
