#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"

namespace game {

// A horizontal carousel of entries (the children of `content`) driven by a scroll bar: released,
// the bar glides to the entry nearest it, which grows to full size and is the one chosen; the
// others shrink and dim. The step buttons move one entry either way and turn grey at the ends.
class SwipeMenu : public engine::Component {
  public:
    engine::Handle<engine::Scrollbar> scrollBar;
    engine::Handle<engine::GameObject> content;     // its children are the entries, in order
    float scrollPos = 0.0f;                         // 0 … 1 along the entries
    std::vector<float> pos;                         // each entry's place along the bar
    engine::Color test{0.55f, 0.58f, 0.66f, 1.0f};  // the look of the entries off centre
    engine::Handle<engine::Image> upButton;         // steps to the next entry
    engine::Handle<engine::Image> downButton;       // steps to the one before
    engine::Color stepColor{1, 1, 1, 1};
    engine::Color greyColor{0.5f, 0.5f, 0.5f, 1.0f};

    // A step button: -1 the entry before, 1 the next; nothing when that button is grey.
    void Move(int UpDown);
    // Puts entry `index` at the centre at once.
    void CentreOn(int index);
    // The entry at the centre, as the last frame chose it.
    int selected() const { return selected_; }

  protected:
    void OnEnable() override;
    void OnUpdate() override;

  private:
    int EntryCount() const;
    engine::GameObject* Entry(int index) const;
    void ShowStepButtons();

    int selected_ = 0;
};

}  // namespace game
