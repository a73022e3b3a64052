#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

// The win panel's skin progress bar: every win moves it one step of a five-win cycle towards a
// locked skin (0→18→34→71→86→100 %), and at 100 % it reveals that skin. A skin tried in the
// level is revealed at once instead.
class SkinSlider : public engine::Component {
  public:
    static inline engine::Handle<SkinSlider> Instance;

    engine::Handle<engine::Text> percentText;
    engine::Handle<engine::Image> slider, skinSlider;
    float _percent = 0.0f, _maxPercent = 0.0f;
    engine::Handle<engine::Image> skinImage;  // the revealed skin's picture
    std::vector<float> _percentToAdd{0, 18, 34, 71, 86, 100};
    bool _done = false;
    engine::Handle<engine::GameObject> getSkin;  // the reveal
    int skinGet = 0;
    bool specialSkin = false;  // the first cycle, towards skin 9
    bool _oneTime = false;
    engine::Handle<engine::GameObject> miniSkin;
    engine::Handle<engine::Image> background;
    engine::Color backgroundColor{1, 1, 1, 1};
    bool isAllSkinsUnlocked = false;

    // Shows or hides the coin area, and scores the level's head shots.
    void CoinPanel(bool setActive);
    void ShowSkin();
    void ShowNoThanks();
    // The bar goes and the coin area comes.
    void Hide();
    // The reveal's close button: the skin is given up.
    void LoseIt();
    // The bar's value this frame, climbing 10 % a second towards the target of this win.
    float Percent();
    // A locked skin of 8–20 to aim for: the remembered one while it is still locked.
    int RandomSkin();

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    void HideChildren();
};

}  // namespace game
