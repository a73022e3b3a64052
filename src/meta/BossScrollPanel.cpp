/*
 * Paints a carousel of entries from the saved progress and runs the one action button under it.
 * Opening copies the furthest world and the finished flag into members, then draws every entry
 * once. After that the per-frame update redraws the button only when the centred entry differs
 * from the one last drawn. A press on the button decides from the same two members, so the
 * picture, the words and the action agree until the panel opens again.
 */
#include "meta/BossScrollPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "daily/DailyChallengesHandler.h"
#include "flow/GameManager.h"
#include "meta/SwipeMenu.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace game {

namespace {

// Gives null past the end of a list, so a list shorter than `worlds` costs an entry that part of
// its display and nothing else.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

void ShowAt(const std::vector<engine::Handle<engine::GameObject>>& list, std::size_t index,
            bool shown) {
    if (engine::GameObject* object = At(list, index)) object->SetActive(shown);
}

// " 50 %", " 100 %": the share as a whole percentage after a space.
std::string Percent(float share) {
    // Rounds to the nearest whole number and pads to two digits: 0.875 gives " 88 %", 0.04 gives "
    // 04 %".
    const long percent = std::lround(share * 100.0f);
    return fmt::format(" {:02} %", percent);
}

}  // namespace

void BossScrollPanel::OnEnable() {
    Open();
}

void BossScrollPanel::Open() {
    const GameManager* manager = GameManager::Instance.Get();
    if (!manager) {
        engine::Log::Error("BossScrollPanel: no level controller; the collection stays as it is");
        return;
    }
    // A carousel of one has nothing to step to: its only entry is the one chosen.
    bossSelected = worlds.size() > 1 ? 1 : 0;
    if (SwipeMenu* menu = carousel.Get()) menu->CentreOn(bossSelected);
    max = manager->maxLevel;

    engine::KeyValueStore& store = engine().store();
    const int maxWorld = store.GetInt("Max World");
    // The stored maximum only rises. A replayed earlier world or a special world leaves it alone
    // and the stored value is shown instead.
    if (maxWorld >= manager->world || manager->IsInSpecialWorld) {
        _world = maxWorld;
    } else {
        _world = manager->world;
        store.SetInt("Max World", _world);
    }
    const int level = store.GetInt("Level", 1);
    // No entry has index -1, so the next UnlockButton redraws the button even if the same entry is
    // centred. That redraw also brings back the one name wanted after all the names are hidden
    // below.
    shownEntry_ = -1;
    for (std::size_t entry = 0; entry < worlds.size(); ++entry)
        ShowEntry(entry, level);
    for (const auto& name : names)
        if (name) name->gameObject().SetActive(false);
}

void BossScrollPanel::ShowEntry(std::size_t entry, int level) {
    const int world = worlds[entry];
    const int index = static_cast<int>(entry);
    engine::Image* picture = At(bosses, entry);
    // With `_world` at 3, worlds 1 and 2 count as beaten and world 3 does not, unless `max` is
    // set.
    const bool beaten = world - 1 < _world - 1 || max;
    const std::vector<Picture>& looks = beaten ? defeated : bosseImage;
    if (picture && entry < looks.size()) looks[entry].ShowOn(*picture);

    if (engine::Text* text = At(levelText, entry)) text->text = std::to_string(index * 4 + 3);
    // Levels done over levels needed to finish this entry's world. At level 3 of world 2 the
    // second entry gets (3 + 4) / 8 = 0.875, while the first gets 7 / 4, which the clamp holds at
    // 1.
    const float share = std::clamp(static_cast<float>(level + _levelCount * (_world - 1)) /
                                       static_cast<float>(index * _levelCount + _levelCount),
                                   0.0f, 1.0f);
    if (engine::Image* bar = At(bossProgress, entry)) bar->fillAmount = share;
    if (engine::Text* text = At(progressText, entry)) text->text = Percent(share);

    const bool reached = world - 1 < _world || max;
    // The current world's stars stay hidden until the stored level is 5; worlds already passed
    // show theirs at once.
    ShowAt(stars, entry, reached && !(world == _world && !max && level != 5));
    ShowAt(colorEffect, entry, reached);
    ShowAt(locks, entry, !reached);
    if (!reached) {
        if (picture) picture->color = engine::Color{0, 0, 0, 1};
        if (engine::Text* name = At(names, entry)) name->text = "???";
    }
    // The stars earned in the world's levels; the rest stay empty.
    const int earned = engine().store().GetInt("Score" + std::to_string(index));
    // The score key counts entries from 0, so the first entry reads "Score0". A score of 2 lights
    // the first two stars of the row.
    if (const engine::GameObject* row = At(stars, entry)) {
        for (int star = 0; star < row->childCount(); ++star)
            if (engine::GameObject* fill = row->child(star)->child(0))
                fill->SetActive(star < earned);
    }
}

// Worlds count from 1, so 0 can stand for an index outside the list.
int BossScrollPanel::SelectedWorld() const {
    return bossSelected >= 0 && bossSelected < static_cast<int>(worlds.size())
               ? worlds[bossSelected]
               : 0;
}

void BossScrollPanel::UnlockButton() {
    const int world = SelectedWorld();
    // The button changes only with the entry chosen, or when the collection opens again.
    if (world == 0 || bossSelected == shownEntry_) return;
    shownEntry_ = bossSelected;
    const Picture* face = nullptr;
    std::string words;
    if (_world >= world + 1 || max) {
        face = &blueButton;
        words = "Re-defiance";
    } else if (world == _world) {
        face = &yellowButton;
        words = "开始";
    } else {
        face = &grayButton;
        // World 3 gives (3 - 1) * 4 + 3 = 11, the same number its entry shows in `levelText`.
        words = "解锁在关卡 " + std::to_string((world - 1) * _levelCount + 3);
    }
    if (engine::Image* button = buttonImage.Get()) face->ShowOn(*button);
    if (engine::Text* text = unlockText.Get()) text->text = words;
    for (std::size_t entry = 0; entry < names.size(); ++entry)
        if (engine::Text* name = names[entry].Get())
            name->gameObject().SetActive(static_cast<int>(entry) == bossSelected);
}

void BossScrollPanel::Play() {
    GameManager* manager = GameManager::Instance.Get();
    if (!manager) return;
    // Works from the index rather than from `worlds`, so entry 0 must be world 1, entry 1 world 2
    // and so on. An entry beyond the furthest world matches neither branch and the press does
    // nothing.
    if (_world >= bossSelected + 2 || max) {
        manager->ReDefiance(bossSelected + 1, _world == manager->world);
        DailyChallengesHandler::Report(DailyChallengeType::RefightBoss, 1);
    } else if (_world == bossSelected + 1) {
        // The player may be in another world than the furthest one; the level can start here only
        // when the two are the same.
        if (manager->world != _world) {
            manager->BackToWorld(_world);
        } else {
            manager->GameStarted();
            gameObject().SetActive(false);
        }
    }
}

}  // namespace game
