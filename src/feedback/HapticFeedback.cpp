#include "feedback/HapticFeedback.h"

#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/haptics/Haptics.h"
#include "remote/ABTestHandler.h"

namespace game {

namespace {
struct PlayedPresets {
    int counts[3] = {0, 0, 0};
};
}  // namespace

int HapticFeedback::played(HapticType type) {
    return engine::CurrentEngineState<PlayedPresets>().counts[static_cast<int>(type)];
}

void HapticFeedback::Play(HapticType type) {
    GameManager* manager = GameManager::Instance.Get();
    if (!manager || !manager->vibration) return;
    ++engine::CurrentEngineState<PlayedPresets>().counts[static_cast<int>(type)];
    if (auto* device = manager->engine().GetSystem<engine::Haptics>())
        device->Play(static_cast<engine::HapticImpact>(type));
}

namespace {

bool Improved() {
    const ABTestHandler* switches = ABTestHandler::Instance.Get();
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
