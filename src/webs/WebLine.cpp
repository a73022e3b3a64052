/*
 * Gives ropes a trembling wave, a cached line renderer and a width fade. A rope's per-frame code
 * calls WaveOffset for each line point and adds the result to that point's place on its curve,
 * with RandomTangent choosing the sideways direction. Fade later drives one width to zero through
 * a single tween handle.
 */
#include "webs/WebLine.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tween.h"

namespace game {

void WebLine::SetRopeSkin(const std::vector<std::shared_ptr<engine::Material>>& materials) {
    if (materials.empty()) return;
    if (engine::LineRenderer* line = Line()) line->SetMaterials(materials);
}

engine::LineRenderer* WebLine::Line() {
    if (!lineRenderer) lineRenderer = gameObject().GetComponent<engine::LineRenderer>();
    return lineRenderer.Get();
}

// Index 0 stays on the hand, since the sine is 0 there, and at progress 1 the whole line is
// straight. The envelope crosses zero on the way too: with wobbleCount 5, progress 0.5 gives
// cos(2.5 pi) = 0.
glm::vec3 WebLine::WaveOffset(int index, int count, float progress, float travel,
                              const glm::vec3& direction) {
    const float along = static_cast<float>(index) / static_cast<float>(count);
    reversePercentage = 1.0f - progress;
    amplitude = std::cos(reversePercentage * static_cast<float>(wobbleCount) * glm::pi<float>()) *
                (1.0f - along) * WaveLenght;
    waveMagnitude =
        std::sin(reversePercentage * glm::two_pi<float>() * along * static_cast<float>(waveCount)) *
        amplitude;
    return RandomTangent(direction) * waveMagnitude * LenghtManupulationCurve.Evaluate(along) *
           WaveTravelManupulationCurve.Evaluate(travel);
}

glm::vec3 WebLine::RandomTangent(const glm::vec3& normal) {
    engine::Random& random = engine().random();
    glm::vec3 drawn(random.Range(-100, 100), random.Range(-100, 100), random.Range(-100, 100));
    // Three zeros are a rare draw; any unit vector serves then.
    drawn = glm::length(drawn) > 0.0f ? glm::normalize(drawn) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 across = glm::cross(normal, drawn);
    const glm::vec3 level = glm::cross(normal, glm::vec3(0.0f, 1.0f, 0.0f));
    // The longer product wins: `across` vanishes when the draw is parallel to `normal`, `level`
    // when `normal` is vertical.
    return glm::length(across) > glm::length(level) ? across : level;
}

void WebLine::Fade(float engine::LineRenderer::*width, bool destroy) {
    // One fade at a time, or two tweens would write the same width.
    FadeOutTween.Kill();
    engine::LineRenderer* line = Line();
    if (!line) return;
    engine::Handle<engine::LineRenderer> target = line;
    // The tween, and with it the completion below, dies with this rope.
    FadeOutTween = engine::TweenValue(*this, line->*width, 0.0f, FadeRopeDuration,
                                      [target, width](float value) {
                                          if (target) target.Get()->*width = value;
                                      })
                       .SetEase(RopeFadeOutEaseType)
                       .OnComplete([this, destroy] {
                           // Cleared only at the end, so the rope can go on being simulated while
                           // it shrinks.
                           isEmitting = false;
                           if (destroy) engine().Destroy(gameObject());
                       });
}

}  // namespace game
