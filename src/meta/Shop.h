#pragma once

#include <vector>

#include "meta/Picture.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/TemplateRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class HandLook;
class Web;

// The skin shop: 22 skin buttons page by page, a preview of the skin shown, and a buy button
// that takes coins for the first skins and a rewarded advert for the rest. Other panels unlock
// and equip skins through ChangeMaterial, CheckSkin and UnlockSkin. It sits on the shop holder;
// the holder's first child is the shop view.
class Shop : public engine::Component {
  public:
    static inline engine::Handle<Shop> Instance;

    // One per skin; child 1 is the selection frame, child 2 the status icon.
    std::vector<engine::Handle<engine::Button>> skinButtons;
    Picture selected, aLock, reward, coin, ad;
    int _skinSelected = 0;  // the skin shown
    // Child 0 of the buy button holds the price text, child 1 the price icon.
    engine::Handle<engine::Button> buyButton, playButton;
    engine::Handle<engine::GameObject> webHide;  // covers the preview of a locked skin
    std::vector<int> skinPrice;                  // coins per skin
    engine::Handle<engine::Text> _priceText;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::LineRenderer> line, shopLine;
    engine::Handle<engine::GameObject> background;
    engine::Handle<HandLook> handMesh;  // the preview's hands
    // Built in front of the main camera when no preview is set, seen above the shop's panel.
    engine::TemplateRef previewHand;
    // The web preview drawn off stage for the view's picture of it (a Web with its camera),
    // built where the template stands; it shows the skin shown.
    engine::TemplateRef webPreview;
    // Parents of per-skin decorations: child i + 1 belongs to skin i.
    engine::Handle<engine::GameObject> web, webShop;
    engine::Handle<engine::Image> specialSkinImage;  // skin 9's picture, dark in world 1
    int _openWithAds = 5;  // skins above this index come through a rewarded advert

    // Unlocks, equips and shows a skin.
    void ChangeMaterial(int whatMaterial);
    // Shows `whatSkin` in the shop; answers 50 when it is unlocked, else the skin.
    int CheckSkin(int whatSkin);
    // A skin button: shows the skin, and equips it when it is unlocked.
    void Skins(int whatSkin);
    // The buy button: coins, or a rewarded advert for the skins above `_openWithAds`.
    void Buy();
    // Grants the shown skin after its advert.
    void GetRewardSkin();
    void UnlockSkin(int skinIndex);
    // Called 0.6 s after the set-up, once the view has been laid out.
    void RemoveMask();
    // The view's back button: the start menu again.
    void CloseShop();
    // The view's play button: the level starts in the skin worn.
    void Play();
    // The view shows, and with it the preview of the skin shown.
    bool Previewing() const;

  protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    // The holder hides when a level starts: the preview goes with it.
    void OnDisable() override;

  private:
    void BuildPreview();
    // The price of the shown skin; 0, with one warning, when the price list is short.
    int PriceOf(int skin);
    // Shows or hides what the view shows in 3D: the preview hand and the web preview.
    void ShowPreviews(bool shown);
    bool priceWarned_ = false;
    engine::Handle<Web> webPreview_;
};

}  // namespace game
