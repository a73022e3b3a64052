#pragma once

#include <vector>

#include "meta/Picture.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class SwipeMenu;

// The boss collection: one entry per world's boss in a carousel. A boss of a world passed shows
// its defeated picture, its stars and a replay ("Re-defiance"); the current world's boss its
// progress and a start button; later ones a black silhouette named "???" with the level that
// unlocks them. Everything is worked out again each time the collection opens.
class BossScrollPanel : public engine::Component {
  public:
    static inline engine::Handle<BossScrollPanel> Instance;
    static constexpr int _levelCount = 4;  // levels of a world before its boss

    int _world = 1;           // the furthest world reached
    std::vector<int> worlds;  // each entry's world: 1, 2, 3 …
    int bossSelected = 1;     // the entry at the carousel's centre
    std::vector<engine::Handle<engine::Image>> bosses;
    std::vector<Picture> bosseImage;
    std::vector<Picture> defeated;
    std::vector<engine::Handle<engine::Text>> names;
    std::vector<engine::Handle<engine::Text>> levelText;
    std::vector<engine::Handle<engine::Text>> progressText;
    std::vector<engine::Handle<engine::Image>> bossProgress;  // filled bars
    // Per entry: the stars (one child per star, each with its fill as child 0), glow and lock.
    std::vector<engine::Handle<engine::GameObject>> stars;
    std::vector<engine::Handle<engine::GameObject>> colorEffect;
    std::vector<engine::Handle<engine::GameObject>> locks;
    engine::Handle<engine::Text> unlockText;
    bool max = false;  // every world finished: every boss can be fought again
    Picture yellowButton;
    Picture blueButton;
    Picture grayButton;
    engine::Handle<engine::Image> buttonImage;
    engine::Handle<SwipeMenu> carousel;

    // The action button: fights a beaten boss again, goes back to the world reached, or starts
    // the current world's level here.
    void Play();
    // The action button's face and words for the entry at the centre.
    void UnlockButton();
    // The start menu's collection button and the collection's close button.
    void Show() { gameObject().SetActive(true); }
    void Close() { gameObject().SetActive(false); }

  protected:
    void OnCreate() override { Instance = this; }
    void OnEnable() override;
    void OnUpdate() override { UnlockButton(); }

  private:
    void Open();
    void ShowEntry(std::size_t entry, int level);
    int SelectedWorld() const;

    int shownEntry_ = -1;  // the entry the action button shows
};

}  // namespace game
