#include "ui/UI.h"

#include "flow/GameManager.h"

namespace game {

void UI::GameStarted() {
    GameManager* manager = GameManager::Instance.Get();
    if (!manager) return;
    manager->GameStarted();
    if (manager->level == 4 && vsPanel) vsPanel->SetActive(true);
}

}  // namespace game
