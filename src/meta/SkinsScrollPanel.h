#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/RectTransform.h"

namespace game {

// The shop's skin pages and its tier tabs: two linked instances. The page instance slides its
// content one page (`panelWidth`) at a time; every page holds four skins, so page p shows skins
// 4p to 4p + 3 and tier min(p, 2). The tab instance (`YAxis`) shows one of its panels per tier
// and sends the page instance to the tier's first page.
class SkinsScrollPanel : public engine::Component {
  public:
    engine::Handle<SkinsScrollPanel> skinsScrollPanel;  // the linked instance
    engine::Handle<engine::GameObject> legendaryBlocked;
    bool YAxis = false;  // the tab instance
    float TransitionDuration = 1.0f;
    float panelWidth = 800.0f;
    engine::Ease TransitionEaseType = engine::Ease::InOutSine;
    engine::Handle<engine::RectTransform> content;  // what slides
    // Panels, each with one child per page (the tab instance: one panel per tier).
    std::vector<engine::Handle<engine::GameObject>> PanelsContainer;
    // The page dots (tabs): the current one grows, the others shrink back.
    std::vector<engine::Handle<engine::GameObject>> ButtonsTapsAnimation;
    engine::Handle<engine::GameObject> rightButton, leftButton;
    int currentPanel = 0;
    int currentIndex = 0;
    int currentSkinTypeIndex = 0;  // the tier shown: 0, 1 or 2
    engine::TweenHandle currentTween;

    void GoToIndex(int index);
    void NextPanel() { GoToIndex(currentIndex + 1); }
    void PreviesPanel() { GoToIndex(currentIndex - 1); }
    void Init();

  protected:
    void OnStart() override { Init(); }

  private:
    // Grows button `current` and shrinks the others; buttons from `count` on are hidden.
    void MarkButton(int current, int count);
    void ShowTierTab(int tier);
};

}  // namespace game
