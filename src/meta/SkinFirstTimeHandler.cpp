/*
 * Shows the skin guidance of world 1 and switches between its hint and its popup. The hint comes
 * up on level 5 and is marked in the store, so it appears once. Child 3 of `firstSkinRewward` is
 * lit at each start of level 4 while the variant is on, with no mark kept.
 */
#include "meta/SkinFirstTimeHandler.h"

#include "flow/GameManager.h"
#include "meta/Picture.h"
#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "remote/ABTestHandler.h"

namespace game {

void SkinFirstTimeHandler::OnStart() {
    const GameManager* manager = GameManager::Instance.Get();
    if (!manager || manager->world != 1) return;
    engine::KeyValueStore& store = engine().store();
    if (manager->level == 5 && store.GetInt("SkinFirstTime", 0) == 0) {
        SetShown(skinSpecificPanel, true);
        store.SetInt("SkinFirstTime", 1);
    }
    const ABTestHandler* switches = ABTestHandler::Instance.Get();
    if (switches && switches->isFTUEVariantEnabled && manager->level == 4 && firstSkinRewward &&
        firstSkinRewward->childCount() > 3)
        firstSkinRewward->child(3)->SetActive(true);
}

void SkinFirstTimeHandler::ShowSkinTutorialPopup() {
    // The hint gives way, so it and the popup do not show together.
    SetShown(skinTutorialPopup, true);
    SetShown(skinBackPanel, true);
    SetShown(skinSpecificPanel, false);
}

void SkinFirstTimeHandler::HideSkinTutorialPopup() {
    SetShown(skinTutorialPopup, false);
    SetShown(skinBackPanel, false);
    SetShown(skinSpecificPanel, false);
}

}  // namespace game
