#include "ui/UI.h"

#include "flow/GameManager.h"

namespace game {

void UI::GameStarted() {
    GameManager* manager = GameManager::Instance.Get();
    if (!manager) return;
    manager->GameStarted();
    if (manager->level == 4 && vsPanel) vsPanel->SetActive(true);
}

void UI::Next() {
    if (GameManager* manager = GameManager::Instance.Get()) manager->Next();
}

void UI::Restart() {
    if (GameManager* manager = GameManager::Instance.Get()) manager->Restart();
}

}  // namespace game
