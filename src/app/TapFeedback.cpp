/*
 * Projects a fresh press through the main camera onto the plane y = 0, moves its own object there
 * and fires the effects attached to it. The clip is built once at creation and shared by later
 * taps.
 */
#include "app/TapFeedback.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/Engine.h"
#include "platform/haptics/Haptics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"

namespace app {

void TapFeedback::OnCreate() {
    sound_ = engine::SynthesizeClip(engine::SoundKind::WebShot);
}

void TapFeedback::OnUpdate() {
    if (!engine().pointer().pressedThisFrame()) return;
    const engine::Camera* camera = engine::Camera::Main(engine());
    auto* effect = GetComponent<engine::ParticleSystem>();
    if (!camera || !effect) return;
    // The ray meets the ground at -origin.y / direction.y: from 3 units up with a direction.y of
    // -0.5 that is 6 units along.
    const engine::Ray ray = camera->ScreenPointToRay(engine().pointer().position());
    // Taps above the horizon burst at a fixed distance.
    const float distance = ray.direction.y < -0.01f ? -ray.origin.y / ray.direction.y : 12.0f;
    transform().SetPosition(ray.GetPoint(distance));
    effect->Emit(40);
    if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(sound_);
    if (auto* haptics = engine().GetSystem<engine::Haptics>())
        haptics->Play(engine::HapticImpact::Light);
}

}  // namespace app
