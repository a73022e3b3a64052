/*
 * Runs a pickup in a level: it pays out once as a key, a chest or a skin. `OnStart` picks the skin
 * offered, or hides the pickup when none is left. `Getit` is the way in; it sets `_taken`, plays
 * the effect and hands over to one of three branches. These may finish later through `Invoke`, so
 * the object must stay alive until its last delayed step destroys it.
 */
#include "meta/Skin.h"

#include "daily/DailyChallengesHandler.h"
#include "feedback/HapticFeedback.h"
#include "flow/GameManager.h"
#include "hero/Player.h"
#include "meta/CoinAnimation.h"
#include "meta/HandLook.h"
#include "meta/KeyAnimation.h"
#include "meta/KeyFirstTimeManager.h"
#include "meta/Picture.h"
#include "meta/SkinLocks.h"
#include "meta/SkinMaterial.h"
#include "meta/Wallet.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "remote/ABTestHandler.h"
#include "services/GameAnalyticsManager.h"
#include "ui/UI.h"

namespace game {

namespace {

constexpr int kChestCoins = 1000;

void DesignEvent(const char* event) {
    if (GameAnalyticsManager* analytics = GameAnalyticsManager::Instance.Get())
        analytics->PushDesigneEvent(event);
}

const ABTestHandler* Switches() {
    return ABTestHandler::Instance.Get();
}

void LightHaptic() {
    const GameManager* manager = GameManager::Instance.Get();
    if (manager && manager->vibration) HapticFeedback::Play(HapticType::LightImpact);
}

}  // namespace

void Skin::OnEnable() {
    // Without a hand the handle is empty, and `OnStart` then dresses nothing.
    handMesh = hand ? hand->GetComponent<HandLook>() : nullptr;
}

void Skin::OnStart() {
    engine::KeyValueStore& store = engine().store();
    isAllBasicSkinsUnlocked = store.GetInt("isAllBasicSkinsUnlocked", 0) == 1;
    const std::vector<int> locked = SkinLocks::Locked(store, 0, 7);
    const bool offersSkin = !key && !chest;
    if (offersSkin && locked.empty()) {
        isAllBasicSkinsUnlocked = true;
        store.SetInt("isAllBasicSkinsUnlocked", 1);
        engine::Log::Info("解锁！");
        gameObject().SetActive(false);
        return;
    }
    if (offersSkin) {
        // `locked` holds skin numbers, so a position is drawn, not a skin: from {2, 5, 6},
        // position 1 gives skin 5. The list cannot be empty here.
        whatSkin = locked[static_cast<std::size_t>(
            engine().random().Range(0, static_cast<int>(locked.size())))];
        engine::Log::Info("SKIN REWARD {}", whatSkin);
    }
    SetShown(hand, !specialSkin);
    SetShown(specialSkinHand, specialSkin);
    SkinMaterial* looks = SkinMaterial::Instance.Get();
    if (offersSkin && !specialSkin && looks && handMesh)
        looks->SkinsMaterial(whatSkin, *handMesh, false);
}

void Skin::OnUpdate() {
    if (chest) return;
    // One value fills all three axes: at speed 10, a frame of 0.1 s turns the model by 1 degree
    // about each.
    const glm::vec3 turn(speed * engine().time().deltaTime());
    if (hand) hand->transform().Rotate(turn);
    if (specialSkin && specialSkinHand) specialSkinHand->transform().Rotate(turn);
}

void Skin::Spawn(const glm::vec3& at) {
    engine::SceneManager* scenes = engine().GetSystem<engine::SceneManager>();
    if (!scenes || !vfx) return;
    if (engine::GameObject* effect = scenes->Instantiate(vfx, at, glm::quat(1, 0, 0, 0)))
        engine().Destroy(*effect, 1.0f);
}

void Skin::Getit() {
    // The hero's hand and a pulling rope may both deliver it: it counts once.
    if (_taken) return;
    // Set before any payout, so a second delivery in the same frame is turned away.
    _taken = true;
    Spawn(transform().position());
    if (auto* collider = GetComponent<engine::Collider>()) engine().Destroy(*collider);
    if (key) {
        TakeKey();
    } else if (chest) {
        TakeChest();
    } else {
        TakeSkin();
    }
}

void Skin::TakeKey() {
    engine::KeyValueStore& store = engine().store();
    Wallet::AddKey(store);
    const ABTestHandler* switches = Switches();
    if (switches && switches->isKeyVisualFeedbackVariantEnabled) {
        if (KeyAnimation* keys = KeyAnimation::Instance.Get()) keys->GetKey();
    }
    if (switches && switches->isFTUEVariantEnabled && store.GetInt("KeyFirstTime", 0) == 0) {
        if (KeyFirstTimeManager* guidance = KeyFirstTimeManager::Instance.Get())
            guidance->ActivateFirstTimePanel();
        store.SetInt("KeyFirstTime", 1);
    }
    DailyChallengesHandler::Report(DailyChallengeType::Key, 1);
    if (UI* ui = UI::Instance.Get()) ui->Keys();
    DesignEvent("Game Objects : Key Picked up");
    // Without the haptics variant the key goes at once. With it, the object stays 0.3 s longer,
    // child 1 hidden and the sphere off, so that `KeyGone` can give a second pulse.
    if (!switches || !switches->isImprovedHapticsVariantEnabled) {
        engine().Destroy(gameObject());
        return;
    }
    LightHaptic();
    if (gameObject().childCount() > 1) gameObject().child(1)->SetActive(false);
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->SetEnabled(false);
    Invoke("KeyGone", 0.3f);
}

void Skin::KeyGone() {
    LightHaptic();
    engine().Destroy(gameObject());
}

void Skin::TakeChest() {
    engine::Log::Info("Chest picked");
    Wallet::CreditCoins(engine().store(), kChestCoins, Wallet::Counter::Shift);
    if (CoinAnimation* coins = CoinAnimation::Instance.Get()) coins->GetCoin();
    // Queued ahead of `ChestWin`, which is due at the same time and destroys this pickup.
    Invoke("HideCoinsAnimation", 1.0f);
    Spawn(transform().position() + glm::vec3(0.0f, 0.6f, 0.0f));
    Invoke("ChestWin", 1.0f);
    // Only the model goes now; the pickup waits for its two delayed steps.
    if (hand) engine().Destroy(*hand);
}

void Skin::HideCoinsAnimation() {
    if (UI* ui = UI::Instance.Get()) SetShown(ui->coinsAnimation, false);
}

void Skin::ChestWin() {
    engine::Log::Info("Real Win Called");
    if (Player* hero = Player::Instance.Get()) hero->RealWin();
    engine().Destroy(gameObject());
}

void Skin::TakeSkin() {
    // `Hide` closes with `SetChangeDeactive` what `SetChangeActive` opens here. Both models are
    // hidden at once, but the pickup must live on for that half second.
    Invoke("Hide", 0.5f);
    DesignEvent("Game Objects : Skin Picked up");
    if (Player* hero = Player::Instance.Get()) hero->SetChangeActive();
    SetShown(hand, false);
    SetShown(specialSkinHand, false);
}

void Skin::Hide() {
    if (UI* ui = UI::Instance.Get()) ui->getSkin = whatSkin;
    Player* hero = Player::Instance.Get();
    // The skin is only lent: `tryIt` and `skinToTry` are set, and nothing is unlocked in the
    // store. Both are set before `SetChangeDeactive` is called.
    if (hero) {
        hero->tryIt = true;
        hero->skinToTry = whatSkin;
    }
    if (hookRope) engine().Destroy(*hookRope);
    if (hero) hero->SetChangeDeactive();
    engine().Destroy(gameObject());
}

}  // namespace game
