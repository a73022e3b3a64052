#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// The first-time guidance for skins: a hint on the bonus level of world 1, and the popup the
// shop button shows once.
class SkinFirstTimeHandler : public engine::Component {
  public:
    static inline engine::Handle<SkinFirstTimeHandler> Instance;

    engine::Handle<engine::GameObject> skinSpecificPanel, skinTutorialPopup, skinBackPanel,
        firstSkinRewward;

    void ShowSkinTutorialPopup();
    void HideSkinTutorialPopup();

  protected:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
};

}  // namespace game
