#pragma once

#include <vector>

#include "meta/Picture.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

// The chest after a win with three keys or more: the big chest opens on a grid of small boxes,
// each key opens one, and a coin box pays 50 coins whatever its label shows. When the keys run
// out a rewarded advert gives three more (twice at most), and after the first one an unopened box
// holds the prize skin, worn the moment its box opens.
class BoxPanel : public engine::Component {
  public:
    static constexpr int kNoBox = 10;

    engine::Handle<engine::Image> bigBox;
    std::vector<Picture> bigBoxAnimation;           // the big chest's frames, one a displayed frame
    std::vector<Picture> smallBox, shakeAnimation;  // a small box appearing, then shaking
    int _bigBoxFrame = 0;
    Picture coinSprite;                           // an opened coin box
    engine::Handle<engine::GameObject> boxPanel;  // the grid, shown once the big chest is open
    std::vector<engine::Handle<engine::Image>> keys;
    int _keyWeHave = 3;  // openings left
    // The boxes; child 0 of a box is its value label.
    std::vector<engine::Handle<engine::Button>> boxs;
    std::vector<int> _smallBoxesFrames, _shakeFrames;
    std::vector<float> _startAnimationTime;  // seconds until a box's next animation
    std::vector<bool> _stopAnimation, _boxOpen;
    std::vector<int> _reward{100, 50, 30, 60, 90, 110, 150, 300, 200};  // labels only
    int _skinToGet = 2;
    int _boxsCollected = 0;
    int _prizeBox = kNoBox;
    bool _onePrize = false;
    engine::Handle<engine::GameObject> skinReward, getSkinButton, prize, skin;
    // The boxes animate while its current state is "Boxs Panel".
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::GameObject> startTest;  // the hint while openings are left
    engine::Handle<engine::Button> adsButton, closeButton;
    engine::Handle<engine::GameObject> noThanksText;  // while no skin is won
    std::vector<engine::Handle<engine::Image>> boxesImages;

    // A box button, by its position in `boxs`.
    void Box(int whatBox);
    // The advert offer: three more keys once the advert's reward is earned.
    void AddKeys();
    void AddKeyNoAds();
    // An unopened box, drawn uniformly; kNoBox when every box is open.
    int Prize();
    void ShowCloseButton();
    // The close and skin buttons: on to the next level.
    void Continue();

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    void AnimateBoxes();
    bool spaceHeld_ = false;
};

}  // namespace game
