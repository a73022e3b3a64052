/*
 * Blackens the boss icons at the start, then repaints them on each update from the index chosen
 * through Show.
 */
#include "meta/BossPanel.h"

namespace game {

void BossPanel::OnStart() {
    for (std::size_t index = 0; index < bossIcons.size(); ++index) {
        engine::Image* icon = bossIcons[index].Get();
        if (!icon) continue;
        if (index < bosses.size()) bosses[index].ShowOn(*icon);
        icon->color = engine::Color{0, 0, 0, 1};
        if (engine::GameObject* mark = icon->gameObject().child(0)) mark->SetActive(false);
    }
}

void BossPanel::Show(int boss) {
    if (boss < 0 || boss >= static_cast<int>(bossIcons.size())) return;
    _nextBoss = boss;
    gameObject().SetActive(true);
}

void BossPanel::OnUpdate() {
    // An index outside the icons leaves them as OnStart painted them.
    if (_nextBoss < 0 || _nextBoss >= static_cast<int>(bossIcons.size())) return;
    if (engine::Image* next = bossIcons[_nextBoss].Get()) next->color = bossColor;
    // For index 2, icons 0 and 1 turn white and show their mark, while 2 has bossColor and later
    // ones are untouched.
    for (int index = 0; index < _nextBoss; ++index) {
        engine::Image* icon = bossIcons[index].Get();
        if (!icon) continue;
        icon->color = engine::Color{1, 1, 1, 1};
        if (engine::GameObject* mark = icon->gameObject().child(0)) mark->SetActive(true);
    }
}

}  // namespace game
