/*
 * Counts an impact and passes it to the device while vibration is on; without a manager or with
 * vibration off, it does neither.
 */
#include "ui/Haptics.h"

#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/haptics/Haptics.h"

namespace game {

void Haptics::Play(HapticType type) {
    GameManager* manager = GameManager::Instance.Get();
    if (!manager || !manager->vibration) return;
    ++played_[static_cast<int>(type)];
    if (auto* device = manager->engine().GetSystem<engine::Haptics>())
        device->Play(static_cast<engine::HapticImpact>(type));
}

}  // namespace game
