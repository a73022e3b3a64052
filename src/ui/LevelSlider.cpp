/*
 * Colours the passed level dots once at start, or removes them all.
 */
#include "ui/LevelSlider.h"

#include "flow/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"

namespace game {

void LevelSlider::OnStart() {
    const GameManager* manager = GameManager::Instance.Get();
    if (!progression || !manager) return;
    // With level 3 and five dots, dots 0 to 2 turn green; the child count stops a higher level
    // running past the last dot.
    for (int i = 0; i < progression->childCount() && i < manager->level; ++i) {
        if (auto* dot = progression->child(i)->GetComponent<engine::Image>())
            dot->color = {0.21f, 0.72f, 0.35f, 1.0f};
    }
    if (engine().store().GetInt(manager->MaxKey(), 0) == 1) engine().Destroy(*progression);
}

}  // namespace game
