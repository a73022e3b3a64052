/*
 * Picks the level or boss bar once, shortly after start.
 */
#include "ui/ProgressPanel.h"

#include "ui/UI.h"

namespace game {

void ProgressPanel::OnStart() {
    StartRoutine(ShowBar());
}

engine::Routine ProgressPanel::ShowBar() {
    co_await engine::WaitSeconds{0.05f};
    // Read only after the wait; without a UI the level bar shows.
    const UI* ui = UI::Instance.Get();
    const bool boss = ui && ui->bossLevel;
    if (levelBar) levelBar->SetActive(!boss);
    if (bossBar) bossBar->SetActive(boss);
}

}  // namespace game
