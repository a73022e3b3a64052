#include "ui/UI.h"

#include "flow/GameManager.h"
#include "platform/core/Engine.h"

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

void UI::Pause() {
    const bool paused = pausePanel && pausePanel->activeSelf();
    engine().time().SetTimeScale(paused ? 1.0f : 0.0f);
    if (gameplayPanel) gameplayPanel->SetActive(paused);
    if (pausePanel) pausePanel->SetActive(!paused);
}

void UI::Setting() {
    if (settingPanel) settingPanel->SetActive(true);
    if (pausePanel) pausePanel->SetActive(false);
}

}  // namespace game
