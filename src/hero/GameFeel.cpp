/*
 * Slows the game's time, shakes the view and lights up struck parts, each started by a call and
 * counted down in OnUpdate. The countdowns use unscaled time, because the time effect would
 * otherwise stretch its own length. The effects run independently, and each keeps what it needs to
 * undo itself: the earlier time scale, or a part's own emission colour.
 */
#include "hero/GameFeel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/store/KeyValueStore.h"

namespace game {

// Read from the store on each call, so a changed setting takes effect at once. A key that was
// never stored counts as off.
bool GameFeel::reducedMotion() const {
    return engine().store().GetInt(std::string(kReducedMotionKey), 0) == 1;
}

float GameFeel::CameraSwing() {
    const GameFeel* feel = Instance.Get();
    return feel && feel->reducedMotion() ? kReducedCameraSwing : 1.0f;
}

void GameFeel::Kill(bool lastOfTheLevel) {
    // Reduced motion: the last enemy falls with the same blink as any other.
    if (lastOfTheLevel && !reducedMotion()) {
        SlowTime(slowMotionScale, slowMotionSeconds);
    } else {
        SlowTime(hitStopScale, hitStopSeconds);
    }
}

void GameFeel::SlowTime(float scale, float seconds) {
    // Headless runs (the bot, the tests) keep the rules' own timing: the time effects are for a
    // player watching (or the replay of what one watched).
    if (!engine().playerWatches()) return;
    engine::Time& time = engine().time();
    if (_timeLeft <= 0.0f) {
        if (time.timeScale() == 0.0f) return;  // paused: nothing to slow
        // Saved only when no slowdown is running. During one, the current scale is already the
        // slowed one and would be restored as if it were normal.
        _scaleBefore = time.timeScale();
    } else if (time.timeScale() != _appliedScale) {
        return;  // someone else holds the time scale now
    }
    _appliedScale = _timeLeft > 0.0f ? std::min(_appliedScale, scale) : scale;
    _timeLeft = std::max(_timeLeft, seconds);
    time.SetTimeScale(_appliedScale);
}

// The countdown is cleared even when something else has changed the scale, so the next slowdown
// starts afresh and saves the scale it finds.
void GameFeel::RestoreTime() {
    engine::Time& time = engine().time();
    if (time.timeScale() == _appliedScale) time.SetTimeScale(_scaleBefore);
    _timeLeft = 0.0f;
}

void GameFeel::Shake(float strength, float seconds) {
    if (reducedMotion() || seconds <= 0.0f) return;
    // The strength left over from a finished shake is ignored; during a running one the stronger
    // value wins. The length restarts with the time left, so the fade begins again at 1, and
    // refusing zero seconds keeps that length fit to divide by.
    _shakeStrength = std::max(_shakeLeft > 0.0f ? _shakeStrength : 0.0f, strength);
    _shakeLength = _shakeLeft = std::max(_shakeLeft, seconds);
}

void GameFeel::Flash(engine::GameObject& part) {
    auto* renderer = part.GetComponent<engine::Renderer>();
    if (!renderer || renderer->sharedMaterials().empty()) return;
    auto free = std::find_if(_flashes.begin(), _flashes.end(), [&](const Flashing& flash) {
        return flash.left <= 0.0f || flash.renderer.Get() == renderer;
    });
    // With all eight slots busy on other renderers, the new flash is dropped.
    if (free == _flashes.end()) return;
    const auto& material = renderer->materials().front();
    // A slot that is still running keeps the emission it saved, since the material now shows the
    // flash colour.
    if (free->left <= 0.0f) free->emission = material->GetColor(engine::Material::kEmissionColor);
    free->renderer = renderer;
    free->left = flashSeconds;
    material->SetColor(engine::Material::kEmissionColor, flashColor);
}

void GameFeel::OnUpdate() {
    const float seconds = engine().time().unscaledDeltaTime();
    if (_timeLeft > 0.0f) {
        _timeLeft -= seconds;
        if (_timeLeft <= 0.0f) RestoreTime();
    }
    // The camera is looked up only while a shake runs or has just ended: a quiet frame costs
    // nothing.
    if (_shakeLeft > 0.0f || _viewMoved) {
        // Switching to reduced motion in the middle of a shake ends it on this frame, and the
        // offset below becomes zero.
        _shakeLeft = reducedMotion() ? 0.0f : std::max(_shakeLeft - seconds, 0.0f);
        _viewMoved = _shakeLeft > 0.0f;
        if (engine::Camera* camera = engine::Camera::Main(engine())) {
            // Squaring the fade makes the shake die away quickly: with 0.2 s left of 0.4 s, the
            // fade is 0.5 and the offset a quarter of its full size.
            const float fade = _viewMoved ? _shakeLeft / _shakeLength : 0.0f;
            const float t = float(engine().time().unscaledTime());
            camera->viewOffset = _shakeStrength * fade * fade *
                                 glm::vec3(std::sin(t * 61.0f), std::sin(t * 47.0f + 1.3f), 0.0f);
        }
    }
    for (Flashing& flash : _flashes) {
        if (flash.left <= 0.0f) continue;
        flash.left -= seconds;
        if (flash.left > 0.0f) continue;
        // The renderer may be gone before its flash ends; the slot is freed either way.
        if (engine::Renderer* renderer = flash.renderer.Get())
            renderer->materials().front()->SetColor(engine::Material::kEmissionColor,
                                                    flash.emission);
        flash.renderer = nullptr;
    }
}

// An effect cut off here would otherwise leave the game slowed or the view off its place. Instance
// is cleared only if it still points to this object, so a newer one stays registered.
void GameFeel::OnDestroy() {
    if (_timeLeft > 0.0f) RestoreTime();
    if (engine::Camera* camera = engine::Camera::Main(engine()))
        camera->viewOffset = glm::vec3(0.0f);
    if (Instance.Get() == this) Instance = nullptr;
}

}  // namespace game
