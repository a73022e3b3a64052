/*
 * Runs a carousel from one number, `scrollPos`, which the scroll bar, a step or CentreOn sets.
 * OnUpdate picks the entry nearest to it and, from that choice, eases the bar, sizes and tints the
 * entries, tells the boss collection and colours the step buttons. Move reads those colours back
 * to decide whether a press counts, so it depends on the last frame's result.
 */
#include "meta/SwipeMenu.h"

#include <glm/common.hpp>

#include <cmath>

#include "meta/BossScrollPanel.h"
#include "platform/core/Engine.h"

namespace game {

namespace {

constexpr float kFollow = 0.1f;  // share of the way covered each frame
constexpr float kChosenScale = 1.0f;
constexpr float kOtherScale = 0.8f;
constexpr float kOpeningScale = 0.2f;

}  // namespace

int SwipeMenu::EntryCount() const {
    const engine::GameObject* root = content.Get();
    return root ? root->childCount() : 0;
}

engine::GameObject* SwipeMenu::Entry(int index) const {
    const engine::GameObject* root = content.Get();
    return root ? root->child(index) : nullptr;
}

void SwipeMenu::OnEnable() {
    for (int index = 0; index < EntryCount(); ++index)
        Entry(index)->transform().SetLocalScale(glm::vec3(kOpeningScale));
}

void SwipeMenu::OnUpdate() {
    const int count = EntryCount();
    if (count == 0) return;
    // A carousel of one has no steps: its only entry stands at the centre.
    const float step = count > 1 ? 1.0f / static_cast<float>(count - 1) : 0.0f;
    const float half = step / 2.0f;
    pos.resize(count);
    for (int index = 0; index < count; ++index)
        pos[index] = static_cast<float>(index) * step;

    engine::Scrollbar* bar = scrollBar.Get();
    // While the pointer is held the bar leads and `scrollPos` follows; once released, `scrollPos`
    // stands still and the bar glides towards the centred entry.
    if (bar && engine().pointer().held()) {
        scrollPos = bar->value();
    }
    int centred = 0;
    // An entry is picked within half a step either side of its place. Five entries give a step of
    // 0.25, so 0.3 picks entry 1; at 0.125, midway between two, the later one wins because the
    // loop goes on.
    for (int index = 0; index < count; ++index)
        if (count == 1 || std::abs(pos[index] - scrollPos) <= half) centred = index;
    if (bar && !engine().pointer().held() && count > 1)
        bar->SetValue(bar->value() + (pos[centred] - bar->value()) * kFollow);

    for (int index = 0; index < count; ++index) {
        engine::GameObject* entry = Entry(index);
        const bool chosen = index == centred;
        const float target = chosen ? kChosenScale : kOtherScale;
        engine::Transform& transform = entry->transform();
        const glm::vec3 scale = transform.localScale();
        // Closes a tenth of the gap per frame: a chosen entry opened at 0.2 goes to 0.28, then
        // 0.352.
        const float grown = scale.x + (target - scale.x) * kFollow;
        transform.SetLocalScale({grown, grown, 0.0f});
        if (auto* picture = entry->GetComponent<engine::Image>())
            picture->color = chosen ? engine::Color{1, 1, 1, 1} : test;
    }
    selected_ = centred;
    if (BossScrollPanel* collection = BossScrollPanel::Instance.Get())
        collection->bossSelected = centred;
    ShowStepButtons();
}

void SwipeMenu::CentreOn(int index) {
    const int count = EntryCount();
    if (count == 0) return;
    index = glm::clamp(index, 0, count - 1);
    scrollPos = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
    if (engine::Scrollbar* bar = scrollBar.Get()) bar->SetValue(scrollPos);
    // Set here as well, so that selected() is right before the next OnUpdate.
    selected_ = index;
}

void SwipeMenu::ShowStepButtons() {
    const int count = EntryCount();
    if (engine::Image* down = downButton.Get()) down->color = selected_ > 0 ? stepColor : greyColor;
    if (engine::Image* up = upButton.Get())
        up->color = selected_ < count - 1 ? stepColor : greyColor;
}

void SwipeMenu::Move(int UpDown) {
    if (UpDown != -1 && UpDown != 1) return;
    const engine::Image* button = UpDown < 0 ? downButton.Get() : upButton.Get();
    if (button && button->color == greyColor) return;
    const int count = EntryCount();
    if (count < 2) return;
    // Only `scrollPos` moves; the next OnUpdate turns it into a choice. From 0.3 among five
    // entries, a step up gives 0.55, nearest to entry 2.
    scrollPos = glm::clamp(scrollPos + static_cast<float>(UpDown) / static_cast<float>(count - 1),
                           0.0f, 1.0f);
}

}  // namespace game
