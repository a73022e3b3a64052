/*
 * Turns the pages of a skin list and marks the matching tab or page button. One class plays two
 * linked roles: with YAxis set it is the row of tabs, otherwise the sliding pages, and
 * skinsScrollPanel points to the partner. Tabs send the pages through GoToIndex, but the pages
 * answer with MarkButton alone, so the two do not call each other in circles.
 */
#include "meta/SkinsScrollPanel.h"

#include <algorithm>

#include "meta/Picture.h"
#include "meta/UnlockRandomSkinHandler.h"
#include "platform/tween/Tween.h"

namespace game {

namespace {

constexpr float kMarkSeconds = 0.2f;
constexpr float kMarkedScale = 1.25f;

}  // namespace

void SkinsScrollPanel::Init() {
    // Pages led by tabs are sent by them.
    if (!YAxis && skinsScrollPanel && skinsScrollPanel->YAxis) return;
    // This call refreshes the buttons and marks for the current index; the next moves one further,
    // so a start at 0 ends on 1 if there is a second page or tab.
    GoToIndex(currentIndex);
    GoToIndex(currentIndex + 1);
}

void SkinsScrollPanel::GoToIndex(int index) {
    // Tier 2 takes in page 2 and all pages after it, so page 5 gives tier 2. A negative index
    // keeps the tier as it was.
    if (index >= 0) currentSkinTypeIndex = std::min(index, 2);
    if (UnlockRandomSkinHandler* unlock = UnlockRandomSkinHandler::Instance.Get())
        unlock->UpdateButton(currentSkinTypeIndex);
    SetShown(legendaryBlocked, false);
    if (YAxis) {
        ShowTierTab(index);
        return;
    }
    if (PanelsContainer.empty() || currentPanel < 0 ||
        static_cast<std::size_t>(currentPanel) >= PanelsContainer.size())
        return;
    const engine::GameObject* panel = PanelsContainer[static_cast<std::size_t>(currentPanel)].Get();
    if (!panel || panel->childCount() == 0) return;
    const int pages = panel->childCount();
    // Turning past either end stays on the end page.
    const int page = std::clamp(index, 0, pages - 1);
    SetShown(rightButton, page != pages - 1);
    SetShown(leftButton, page != 0);
    MarkButton(page, pages);
    // The tabs follow the pages the arrows turn to.
    if (SkinsScrollPanel* tabs = skinsScrollPanel.Get(); tabs && tabs->YAxis)
        tabs->MarkButton(std::min(page, 2), static_cast<int>(tabs->ButtonsTapsAnimation.size()));
    // Comes after the arrows and marks are updated, so these are right even when there is nothing
    // to slide.
    if (page == currentIndex) return;
    currentIndex = page;
    if (!content) return;
    // Stops a slide still under way, so that two tweens do not write the same position. The new
    // one starts from wherever the content is now; with a panelWidth of 800, page 2 ends at -1600.
    currentTween.Kill();
    engine::RectTransform* slid = content.Get();
    const float from = slid->anchoredPosition.x;
    // The tween outlives this call, so it holds its own handle and tests it on each step.
    const engine::Handle<engine::RectTransform> target = content;
    currentTween = engine::TweenValue(*this, from, -panelWidth * static_cast<float>(currentIndex),
                                      TransitionDuration,
                                      [target](float x) {
                                          if (target) target->anchoredPosition.x = x;
                                      })
                       .SetEase(TransitionEaseType);
}

void SkinsScrollPanel::ShowTierTab(int tier) {
    // At least 1, because std::clamp needs an upper bound no lower than 0.
    const int tabs = std::max(
        1, static_cast<int>(std::max(PanelsContainer.size(), ButtonsTapsAnimation.size())));
    currentPanel = std::clamp(tier, 0, tabs - 1);
    currentIndex = currentPanel;
    MarkButton(currentPanel, static_cast<int>(ButtonsTapsAnimation.size()));
    for (std::size_t i = 0; i < PanelsContainer.size(); ++i)
        SetShown(PanelsContainer[i], static_cast<int>(i) == currentPanel);
    // Tier t starts on page t: the first two tiers have one page each.
    if (SkinsScrollPanel* pages = skinsScrollPanel.Get()) pages->GoToIndex(currentPanel);
}

void SkinsScrollPanel::MarkButton(int current, int count) {
    for (std::size_t i = 0; i < ButtonsTapsAnimation.size(); ++i) {
        engine::GameObject* button = ButtonsTapsAnimation[i].Get();
        if (!button) continue;
        const int at = static_cast<int>(i);
        // Buttons beyond the count are hidden: with 3 pages and 5 buttons, buttons 3 and 4 go.
        button->SetActive(at < count);
        const float scale = at == current ? kMarkedScale : 1.0f;
        // A button that is not visible takes its scale at once, with no tween.
        if (button->activeInHierarchy())
            engine::TweenScale(*this, *button, glm::vec3(scale, scale, 1.0f), kMarkSeconds);
        else
            button->transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    }
}

}  // namespace game
