/*
 * Plays haptic presets if the player's setting allows it, and counts them. PlayImproved and
 * PlayBreak consult the improved-haptics switch and end in Play, the one place that checks the
 * setting, counts and reaches the device. The query and the counters live in the current engine's
 * state.
 */
#include "feedback/HapticFeedback.h"

#include "platform/core/Engine.h"
#include "platform/haptics/Haptics.h"
#include "remote/ABTestHandler.h"

namespace game {

namespace {
// What the feedback keeps while the engine runs.
struct PlayedPresets {
    // Indexed by the value of HapticType, so a new preset needs a slot here.
    int counts[3] = {0, 0, 0};
    HapticFeedback::VibrationQuery vibrationOn = nullptr;
};
}  // namespace

int HapticFeedback::played(HapticType type) {
    return engine::CurrentEngineState<PlayedPresets>().counts[static_cast<int>(type)];
}

void HapticFeedback::SetVibrationQuery(VibrationQuery query) {
    engine::CurrentEngineState<PlayedPresets>().vibrationOn = query;
}

void HapticFeedback::Play(HapticType type) {
    PlayedPresets& presets = engine::CurrentEngineState<PlayedPresets>();
    if (!presets.vibrationOn || !presets.vibrationOn()) return;
    // Counted before the device is looked up, so runs without haptics count too.
    ++presets.counts[static_cast<int>(type)];
    engine::Engine* engine = engine::Engine::Current();
    if (auto* device = engine ? engine->GetSystem<engine::Haptics>() : nullptr)
        device->Play(static_cast<engine::HapticImpact>(type));
}

namespace {

bool Improved() {
    const ABTestHandler* switches = ABTestHandler::Instance.Get();
    // A missing handler reads as the plain variant.
    return switches && switches->isImprovedHapticsVariantEnabled;
}

}  // namespace

void HapticFeedback::PlayImproved(HapticType type) {
    if (Improved()) Play(type);
}

void HapticFeedback::PlayBreak() {
    Play(Improved() ? HapticType::HeavyImpact : HapticType::MediumImpact);
}

}  // namespace game
