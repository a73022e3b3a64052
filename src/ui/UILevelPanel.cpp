/*
 * Adds up frame time while the element is held and shows LevelPanel at one second.
 */
#include "ui/UILevelPanel.h"

#include "platform/core/Engine.h"

namespace game {

void UILevelPanel::OnUpdate() {
    if (!isHolded) {
        HoldeTime = 0.0f;
        return;
    }
    HoldeTime += engine().time().deltaTime();
    if (HoldeTime >= 1.0f && LevelPanel) LevelPanel->SetActive(true);
}

}  // namespace game
