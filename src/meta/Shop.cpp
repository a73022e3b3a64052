/*
 * Runs the skin shop: which skin is on show, which is worn, and how a locked one is paid for. A
 * button tap goes to `Skins`, which moves `_skinSelected` and either equips the skin or offers the
 * buy button. `Buy` then spends coins at once or waits for an advert, and both ways end in
 * `ChangeMaterial`, which stores, unlocks and dresses. `OnUpdate` redraws status icons, price and
 * preview from the store and `_skinSelected`, so the other methods need not refresh them.
 */
#include "meta/Shop.h"

#include <string>

#include "daily/DailyChallengesHandler.h"
#include "flow/GameManager.h"
#include "hero/Player.h"
#include "meta/HandLook.h"
#include "meta/SkinLocks.h"
#include "meta/SkinMaterial.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/RectMask2D.h"
#include "remote/ABTestHandler.h"
#include "services/GameAnalyticsManager.h"
#include "services/VexloMax.h"
#include "services/Wallet.h"
#include "ui/UI.h"
#include "webs/Web.h"

namespace game {

namespace {

constexpr float kPreviewTurn = 40.0f;  // degrees a second

void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

// Shows child `skin` + 1 of `parent` only.
void ShowDecoration(const engine::Handle<engine::GameObject>& parent, int skin) {
    if (!parent) return;
    // Child 0 belongs to no skin and is left as it is. Skin 4 turns on child 5 and the rest off; a
    // skin past the last child turns them all off.
    for (int i = 0; i + 1 < parent->childCount(); ++i)
        parent->child(i + 1)->SetActive(i == skin);
}

bool InWorldOne() {
    const GameManager* manager = GameManager::Instance.Get();
    return manager && manager->world == 1;
}

}  // namespace

void Shop::OnStart() {
    SetShown(playButton, false);
    SetShown(buyButton, false);
    engine::KeyValueStore& store = engine().store();
    SkinLocks::Unlock(store, 1);
    SkinLocks::Unlock(store, 21);
    if (buyButton && buyButton->gameObject().childCount() > 1) {
        _priceText = buyButton->gameObject().child(0)->GetComponent<engine::Text>();
        _icon = buyButton->gameObject().child(1)->GetComponent<engine::Image>();
    }
    // On the first run the default skin is unlocked and equipped, which must come before
    // `_skinSelected` is read from the store below.
    if (store.GetInt("FirstTime2", 0) == 0) {
        SkinLocks::Select(store, SkinLocks::kDefaultSkin);
        ChangeMaterial(SkinLocks::kDefaultSkin);
        store.SetInt("FirstTime2", 1);
    }
    // At -1 every skin index is above the limit, so all locked skins are opened with adverts.
    if (ABTestHandler* switches = ABTestHandler::Instance.Get();
        switches && switches->isRandomSkinUnlockVariantEnabled)
        _openWithAds = -1;
    Invoke("RemoveMask", 0.6f);
    _skinSelected = SkinLocks::Selected(store);
    if (InWorldOne() && specialSkinImage) specialSkinImage->color = engine::Color{0, 0, 0, 1};
    BuildPreview();
    // The hand may have been built only just now, after the `ChangeMaterial` above, so it is
    // dressed here.
    SkinMaterial* looks = SkinMaterial::Instance.Get();
    if (looks && handMesh) looks->SkinsMaterial(SkinLocks::Selected(store), *handMesh, false);
}

void Shop::BuildPreview() {
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    engine::Camera* camera = engine::Camera::Main(engine());
    if (!scenes) return;
    // A hand set beforehand is kept. New previews start hidden, and `ShowPreviews` turns them on
    // with the view.
    if (!handMesh && previewHand && camera) {
        if (engine::GameObject* hand = scenes->Instantiate(previewHand, &camera->gameObject())) {
            handMesh = hand->GetComponent<HandLook>();
            hand->SetActive(false);
        }
    }
    if (!webPreview_ && webPreview) {
        if (engine::GameObject* rig = scenes->Instantiate(webPreview)) {
            webPreview_ = rig->GetComponent<Web>();
            rig->SetActive(false);
        }
    }
}

void Shop::ShowPreviews(bool shown) {
    if (handMesh && handMesh->gameObject().activeSelf() != shown)
        handMesh->gameObject().SetActive(shown);
    if (webPreview_ && webPreview_->gameObject().activeSelf() != shown) {
        webPreview_->gameObject().SetActive(shown);
        // `CheckSkin` may have moved the selection without telling the web, so it is dressed as it
        // appears.
        if (shown) webPreview_->ShowSkin(_skinSelected);
    }
}

void Shop::OnDisable() {
    // A built hand hangs from the camera and the web stands on its own, so neither would hide
    // along with the holder.
    ShowPreviews(false);
}

bool Shop::Previewing() const {
    return gameObject().childCount() > 0 && gameObject().child(0)->activeInHierarchy();
}

void Shop::CloseShop() {
    if (UI* ui = UI::Instance.Get()) ui->ShopPanel();
}

void Shop::Play() {
    UI* ui = UI::Instance.Get();
    if (!ui) return;
    ui->ShopPanel();
    ui->GameStarted();
}

void Shop::RemoveMask() {
    if (gameObject().childCount() == 0) return;
    if (auto* mask = gameObject().child(0)->GetComponent<engine::RectMask2D>())
        mask->SetEnabled(false);
}

void Shop::OnUpdate() {
    const bool previewing = Previewing();
    // Comes before the early return, so that closing the view hides the previews.
    ShowPreviews(previewing);
    if (!previewing) return;
    if (SkinMaterial* looks = SkinMaterial::Instance.Get(); looks && handMesh) {
        looks->SkinsMaterial(_skinSelected, *handMesh, true);
        handMesh->transform().Rotate(
            glm::vec3(0.0f, kPreviewTurn * engine().time().deltaTime(), 0.0f));
    }
    const engine::KeyValueStore& store = engine().store();
    // The skin worn can differ from the one on show: a locked skin may be viewed while the old one
    // stays equipped.
    const int worn = SkinLocks::Selected(store);
    for (std::size_t i = 0; i < skinButtons.size(); ++i) {
        engine::Button* button = skinButtons[i].Get();
        if (!button || button->gameObject().childCount() < 3) continue;
        engine::GameObject& status = *button->gameObject().child(2);
        auto* icon = status.GetComponent<engine::Image>();
        const int skin = static_cast<int>(i);
        if (SkinLocks::IsUnlocked(store, skin)) {
            if (icon) selected.ShowOn(*icon);
            // Of the unlocked skins only the worn one shows its mark; the locked ones below always
            // show how they are opened.
            status.SetActive(skin == worn);
        } else {
            status.SetActive(true);
            // With the limit at 5, skin 5 gets the lock and skin 6 the advert reward.
            if (icon) (skin > _openWithAds ? reward : aLock).ShowOn(*icon);
        }
    }
    const bool byAdvert = _skinSelected > _openWithAds;
    if (_priceText) {
        if (byAdvert) {
            if (_priceText->text != "获取") _priceText->text = "获取";
        } else {
            // Written only on a change: the frame stays free of allocation.
            const int price = PriceOf(_skinSelected);
            if (std::to_string(price) != _priceText->text) _priceText->text = std::to_string(price);
        }
    }
    if (_icon) (byAdvert ? ad : coin).ShowOn(*_icon);
}

int Shop::PriceOf(int skin) {
    if (skin >= 0 && static_cast<std::size_t>(skin) < skinPrice.size())
        return skinPrice[static_cast<std::size_t>(skin)];
    // `OnUpdate` asks for the price every frame, so without this flag a short list would fill the
    // log.
    if (!priceWarned_) {
        priceWarned_ = true;
        engine::Log::Warning("Shop: skin {} has no price ({} are set); it costs nothing", skin,
                             skinPrice.size());
    }
    return 0;
}

void Shop::ChangeMaterial(int whatMaterial) {
    // Refused before anything is stored, so a bad index can be neither worn nor unlocked.
    if (!SkinLocks::InRange(whatMaterial)) {
        engine::Log::Warning("Shop: there is no skin {} to wear", whatMaterial);
        return;
    }
    SetShown(playButton, true);
    SetShown(buyButton, false);
    game::SetShown(webHide, false);
    engine::KeyValueStore& store = engine().store();
    SkinLocks::Select(store, whatMaterial);
    game::SetShown(webShop, true);
    ShowDecoration(web, whatMaterial);
    ShowDecoration(webShop, whatMaterial);
    SkinLocks::Unlock(store, whatMaterial);
    if (SkinMaterial* looks = SkinMaterial::Instance.Get()) {
        for (const auto& renderer : {line, shopLine})
            if (renderer) renderer->SetMaterials(looks->LineMaterial(whatMaterial));
        if (handMesh) looks->SkinsMaterial(whatMaterial, *handMesh, false);
    }
    // Called last, when the new choice is already in the store.
    if (Player* hero = Player::Instance.Get()) hero->Skin();
}

int Shop::CheckSkin(int whatSkin) {
    // Also moves the selection, so the preview and `Buy` follow it, but no button is shown or
    // hidden. 50 lies past the 22 skins, so the caller can tell it from an index.
    _skinSelected = whatSkin;
    return SkinLocks::IsUnlocked(engine().store(), whatSkin) ? 50 : whatSkin;
}

void Shop::Skins(int whatSkin) {
    if (!SkinLocks::InRange(whatSkin)) {
        engine::Log::Warning("Shop: there is no skin {} to show", whatSkin);
        return;
    }
    _skinSelected = whatSkin;
    if (webPreview_) webPreview_->ShowSkin(whatSkin);
    if (SkinLocks::IsUnlocked(engine().store(), whatSkin)) {
        SetShown(buyButton, false);
        ChangeMaterial(whatSkin);
        game::SetShown(webHide, false);
        game::SetShown(webShop, true);
        SetShown(playButton, true);
    } else {
        game::SetShown(webShop, true);
        SetShown(buyButton, true);
        SetShown(playButton, false);
    }
    for (std::size_t i = 0; i < skinButtons.size(); ++i) {
        engine::Button* button = skinButtons[i].Get();
        if (button && button->gameObject().childCount() > 1)
            button->gameObject().child(1)->SetActive(static_cast<int>(i) == whatSkin);
    }
}

void Shop::Buy() {
    engine::Log::Info("Buy Skin");
    if (_skinSelected > _openWithAds) {
        engine::Log::Info("Buy Skin with Ads");
        if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance.Get())
            analytics->PushAdEvent(AdAction::Clicked, AdType::RewardedVideo);
        // The shop may be gone when the advert ends, so the callback keeps a handle, and it grants
        // the skin only on "succeeded".
        const engine::Handle<Shop> self = this;
        VexloMax::ShowRewarded(
            engine(),
            [self](const std::string& status, const std::string&, int) {
                if (status == "succeeded") {
                    engine::Log::Info("Finishing Showing Ad Success");
                    if (self) self->GetRewardSkin();
                } else if (status != "success") {
                    engine::Log::Info("Finishing Showing Ad Faild");
                }
            },
            "Buy Skin", 0);
        return;
    }
    engine::Log::Info("Buy Skin with Gold");
    engine::KeyValueStore& store = engine().store();
    // The range is tested first, so no coins are spent on a skin that `ChangeMaterial` would
    // refuse.
    if (!SkinLocks::InRange(_skinSelected) ||
        !Wallet::SpendCoins(store, PriceOf(_skinSelected), Wallet::Counter::Reread))
        return;
    SetShown(buyButton, false);
    ChangeMaterial(_skinSelected);
    // With the limit at 5, skins 0 to 3 count as plain, 4 and 5 as rare.
    DailyChallengesHandler::Report(
        _skinSelected > 3 ? DailyChallengeType::RareSkin : DailyChallengeType::Skin, 60);
}

void Shop::GetRewardSkin() {
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance.Get())
        analytics->PushDesigneEvent("Unlock Skins:Skin " + std::to_string(_skinSelected));
    SetShown(buyButton, false);
    ChangeMaterial(_skinSelected);
    // By advert, skins 6 and 7 count as rare and 8 upwards as legendary.
    DailyChallengesHandler::Report(
        _skinSelected > 7 ? DailyChallengeType::LegendarySkin : DailyChallengeType::RareSkin, 60);
}

void Shop::UnlockSkin(int skinIndex) {
    SkinLocks::Unlock(engine().store(), skinIndex);
    // If the skin is on show, running `Skins` again equips it and swaps the buy button for play;
    // another skin is unlocked without being worn.
    if (skinIndex == _skinSelected) Skins(skinIndex);
}

}  // namespace game
