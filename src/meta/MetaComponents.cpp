/*
 * Tells the engine's global component registry which types the meta screens use and under which
 * strings their members can be reached. Each registration is one chained statement: the type and
 * its name, then its fields, then its operations, each pairing a string with a pointer to member.
 * RegisterMetaComponents is the entry point and runs four groups in turn; no group uses a result
 * of another. The compiler checks the pointers but not the strings, so a wrong name still builds.
 * A pointer to member needs the complete class, which is why the components' headers are included.
 */
#include "meta/MetaComponents.h"

#include "meta/Arrow.h"
#include "meta/BossPanel.h"
#include "meta/BossScrollPanel.h"
#include "meta/BoxPanel.h"
#include "meta/Card.h"
#include "meta/CoinAnimation.h"
#include "meta/HandLook.h"
#include "meta/KeyAnimation.h"
#include "meta/KeyFirstTimeManager.h"
#include "meta/RewardBosses.h"
#include "meta/Shop.h"
#include "meta/Skin.h"
#include "meta/SkinFirstTimeHandler.h"
#include "meta/SkinIcons.h"
#include "meta/SkinMaterial.h"
#include "meta/SkinPanel.h"
#include "meta/SkinSlider.h"
#include "meta/SkinsScrollPanel.h"
#include "meta/SwipeMenu.h"
#include "meta/UnlockRandomSkinHandler.h"
#include "meta/Worlds.h"
#include "platform/core/ComponentRegistry.h"

namespace game {

namespace {

// Registers what both burst owners share and hands the builder back, so the caller can add its own
// operation to the chain. The template member is `coin` in the base class for both, but
// `templateField` gives it the owner's own name, such as "key" for KeyAnimation. Owner has to
// derive from FlyToCounter, since the pointers are to that class's members.
template <class Owner>
engine::ComponentTypeBuilder<Owner> RegisterBurstOwner(const char* name,
                                                       const char* templateField) {
    // The burst list, the icon's point and the Look get no entry: StartBurst, OnCreate and the
    // owner's constructor fill them, which leaves the template and the count as settings.
    return engine::ComponentRegistry::Global()
        .Register<Owner>(name)
        .Field(templateField, &FlyToCounter::coin)
        .Field("coinCount", &FlyToCounter::coinCount);
}

void RegisterWallet() {
    RegisterBurstOwner<CoinAnimation>("CoinAnimation", "coin")
        .Operation("GetCoin", &CoinAnimation::GetCoin);
    // Here "key" reaches FlyToCounter::coin, so the registered name differs from the member's.
    // GetKey is registered rather than StartBurst, so a call by name goes through the owner's own
    // method.
    RegisterBurstOwner<KeyAnimation>("KeyAnimation", "key")
        .Operation("GetKey", &KeyAnimation::GetKey);
    // ActivateFirstTimePanel passes the string "ShowPanel" to Invoke for its 0.4 s delay, so that
    // name is used from C++ too: change it in both places together. The static Instance handle
    // cannot be listed as a field this way, because a static member has no pointer to member;
    // OnCreate sets it.
    engine::ComponentRegistry::Global()
        .Register<KeyFirstTimeManager>("KeyFirstTimeManager")
        .Field("panel", &KeyFirstTimeManager::panel)
        .Field("backPanel", &KeyFirstTimeManager::backPanel)
        .Operation("ActivateFirstTimePanel", &KeyFirstTimeManager::ActivateFirstTimePanel)
        .Operation("DeactivateFirstTimePanel", &KeyFirstTimeManager::DeactivateFirstTimePanel)
        .Operation("ShowPanel", &KeyFirstTimeManager::ShowPanel);
}

void RegisterShop() {
    // A reference, not a copy, so that the Register calls below land in the one global registry.
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // The four lists are the whole of HandLook, which has no methods to offer as operations. A
    // hand part added to the class needs its own Field here before it can be set by name.
    registry.Register<HandLook>("HandLook")
        .Field("glove", &HandLook::glove)
        .Field("cuff", &HandLook::cuff)
        .Field("sleeve", &HandLook::sleeve)
        .Field("palms", &HandLook::palms);
    registry.Register<SkinMaterial>("SkinMaterial")
        .Field("skin", &SkinMaterial::skin)
        .Field("oldMesh", &SkinMaterial::oldMesh)
        .Field("newMesh", &SkinMaterial::newMesh)
        .Field("showOldMesh", &SkinMaterial::showOldMesh)
        .Field("showNewMesh", &SkinMaterial::showNewMesh)
        .Field("lineMaterial", &SkinMaterial::lineMaterial)
        .Field("sceneTintMat", &SkinMaterial::sceneTintMat)
        .Field("sceneTintColors", &SkinMaterial::sceneTintColors);
    // The names `coin`, `background` and `Play` recur on other components here (CoinAnimation,
    // SkinSlider, BossScrollPanel). A name belongs to the type being built, so it has to differ
    // only from the others in the same chain.
    registry.Register<Shop>("Shop")
        .Field("skinButtons", &Shop::skinButtons)
        .Field("selected", &Shop::selected)
        .Field("aLock", &Shop::aLock)
        .Field("reward", &Shop::reward)
        .Field("coin", &Shop::coin)
        .Field("ad", &Shop::ad)
        .Field("buyButton", &Shop::buyButton)
        .Field("playButton", &Shop::playButton)
        .Field("webHide", &Shop::webHide)
        .Field("skinPrice", &Shop::skinPrice)
        .Field("line", &Shop::line)
        .Field("shopLine", &Shop::shopLine)
        .Field("background", &Shop::background)
        .Field("handMesh", &Shop::handMesh)
        .Field("previewHand", &Shop::previewHand)
        .Field("web", &Shop::web)
        .Field("webShop", &Shop::webShop)
        .Field("webPreview", &Shop::webPreview)
        .Field("specialSkinImage", &Shop::specialSkinImage)
        .Operation("Skins", &Shop::Skins)
        .Operation("ChangeMaterial", &Shop::ChangeMaterial)
        .Operation("UnlockSkin", &Shop::UnlockSkin)
        .Operation("Buy", &Shop::Buy)
        .Operation("GetRewardSkin", &Shop::GetRewardSkin)
        .Operation("RemoveMask", &Shop::RemoveMask)
        .Operation("CloseShop", &Shop::CloseShop)
        .Operation("Play", &Shop::Play);
    registry.Register<SkinIcons>("SkinIcons")
        .Field("camera", &SkinIcons::camera)
        .Field("hand", &SkinIcons::hand)
        .Field("handPosition", &SkinIcons::handPosition)
        .Field("stage", &SkinIcons::stage)
        .Field("textureName", &SkinIcons::textureName);
    // currentIndex is open as a field beside the operations GoToIndex, NextPanel and PreviesPanel.
    // A field is bound to the data member itself, so a value written through it does not pass
    // through any of these methods.
    registry.Register<SkinsScrollPanel>("SkinsScrollPanel")
        .Field("skinsScrollPanel", &SkinsScrollPanel::skinsScrollPanel)
        .Field("legendaryBlocked", &SkinsScrollPanel::legendaryBlocked)
        .Field("YAxis", &SkinsScrollPanel::YAxis)
        .Field("TransitionDuration", &SkinsScrollPanel::TransitionDuration)
        .Field("panelWidth", &SkinsScrollPanel::panelWidth)
        .Field("content", &SkinsScrollPanel::content)
        .Field("PanelsContainer", &SkinsScrollPanel::PanelsContainer)
        .Field("ButtonsTapsAnimation", &SkinsScrollPanel::ButtonsTapsAnimation)
        .Field("rightButton", &SkinsScrollPanel::rightButton)
        .Field("leftButton", &SkinsScrollPanel::leftButton)
        .Field("currentIndex", &SkinsScrollPanel::currentIndex)
        .Operation("GoToIndex", &SkinsScrollPanel::GoToIndex)
        .Operation("NextPanel", &SkinsScrollPanel::NextPanel)
        .Operation("PreviesPanel", &SkinsScrollPanel::PreviesPanel);
    registry.Register<UnlockRandomSkinHandler>("UnlockRandomSkinHandler")
        .Field("unlockBtn", &UnlockRandomSkinHandler::unlockBtn)
        .Field("unlockBtnText", &UnlockRandomSkinHandler::unlockBtnText)
        .Field("skinPanel", &UnlockRandomSkinHandler::skinPanel)
        .Field("rarePrizeBase", &UnlockRandomSkinHandler::rarePrizeBase)
        .Field("epicPrizeBase", &UnlockRandomSkinHandler::epicPrizeBase)
        .Field("legendaryPrizeBase", &UnlockRandomSkinHandler::legendaryPrizeBase)
        .Operation("UnlockRandomSkin", &UnlockRandomSkinHandler::UnlockRandomSkin)
        .Operation("UpdateButton", &UnlockRandomSkinHandler::UpdateButton);
    // The strings keep the members' spelling, here firstSkinRewward and elsewhere PreviesPanel and
    // angel. Change such a string only together with whatever refers to it by name; the compiler
    // does not see those uses.
    registry.Register<SkinFirstTimeHandler>("SkinFirstTimeHandler")
        .Field("skinSpecificPanel", &SkinFirstTimeHandler::skinSpecificPanel)
        .Field("skinTutorialPopup", &SkinFirstTimeHandler::skinTutorialPopup)
        .Field("skinBackPanel", &SkinFirstTimeHandler::skinBackPanel)
        .Field("firstSkinRewward", &SkinFirstTimeHandler::firstSkinRewward)
        .Operation("ShowSkinTutorialPopup", &SkinFirstTimeHandler::ShowSkinTutorialPopup)
        .Operation("HideSkinTutorialPopup", &SkinFirstTimeHandler::HideSkinTutorialPopup);
}

void RegisterRewards() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // `key` is Skin's own member, while KeyAnimation's entry of the same name is bound to
    // FlyToCounter::coin. An operation that no C++ code calls may still be used by name, so search
    // for the string before removing one.
    registry.Register<Skin>("Skin")
        .Field("key", &Skin::key)
        .Field("chest", &Skin::chest)
        .Field("hand", &Skin::hand)
        .Field("vfx", &Skin::vfx)
        .Field("speed", &Skin::speed)
        .Field("specialSkin", &Skin::specialSkin)
        .Field("specialSkinHand", &Skin::specialSkinHand)
        .Operation("Getit", &Skin::Getit)
        .Operation("Hide", &Skin::Hide)
        .Operation("HideCoinsAnimation", &Skin::HideCoinsAnimation)
        .Operation("ChestWin", &Skin::ChestWin)
        .Operation("KeyGone", &Skin::KeyGone);
    // The calls name no types: each is taken from the member pointer, so giving a member another
    // type changes its registration with no edit here, or stops the build if Field does not accept
    // it.
    registry.Register<Arrow>("Arrow")
        .Field("angel", &Arrow::angel)
        .Field("multipliers", &Arrow::multipliers)
        .Field("barWidth", &Arrow::barWidth)
        .Field("swingSeconds", &Arrow::swingSeconds);
    registry.Register<SkinSlider>("SkinSlider")
        .Field("percentText", &SkinSlider::percentText)
        .Field("slider", &SkinSlider::slider)
        .Field("skinSlider", &SkinSlider::skinSlider)
        .Field("skinImage", &SkinSlider::skinImage)
        .Field("getSkin", &SkinSlider::getSkin)
        .Field("miniSkin", &SkinSlider::miniSkin)
        .Field("background", &SkinSlider::background)
        .Field("backgroundColor", &SkinSlider::backgroundColor)
        .Operation("ShowSkin", &SkinSlider::ShowSkin)
        .Operation("ShowNoThanks", &SkinSlider::ShowNoThanks)
        .Operation("Hide", &SkinSlider::Hide)
        .Operation("LoseIt", &SkinSlider::LoseIt)
        .Operation("CoinPanel", &SkinSlider::CoinPanel);
    registry.Register<SkinPanel>("SkinPanel")
        .Field("skins", &SkinPanel::skins)
        .Field("cost", &SkinPanel::cost)
        .Field("rewardPanel", &SkinPanel::rewardPanel)
        .Field("boxPanel", &SkinPanel::boxPanel)
        .Field("rewardButton", &SkinPanel::rewardButton)
        .Field("rewardIcon", &SkinPanel::rewardIcon)
        .Field("getSkin", &SkinPanel::getSkin)
        .Field("skinButton", &SkinPanel::skinButton)
        .Field("closeButton", &SkinPanel::closeButton)
        .Field("buyButton", &SkinPanel::buyButton)
        .Field("coinsAnimation", &SkinPanel::coinsAnimation)
        .Field("uiElement", &SkinPanel::uiElement)
        .Field("arrow", &SkinPanel::arrow)
        .Field("coinText", &SkinPanel::coinText)
        .Field("coinToAdd", &SkinPanel::coinToAdd)
        .Field("coinPanel", &SkinPanel::coinPanel)
        .Operation("Claim", &SkinPanel::Claim)
        .Operation("BuySkin", &SkinPanel::BuySkin)
        .Operation("Rewarded", &SkinPanel::Rewarded)
        .Operation("MoreCoins", &SkinPanel::MoreCoins)
        .Operation("GetCoins", &SkinPanel::GetCoins)
        .Operation("NoThanks", &SkinPanel::NoThanks)
        .Operation("Hide", &SkinPanel::Hide)
        .Operation("HideNoAds", &SkinPanel::HideNoAds)
        .Operation("Level1", &SkinPanel::Level1)
        .Operation("HideSkinPanel", &SkinPanel::HideSkinPanel);
    // A second overload of Move could leave &SwipeMenu::Move ambiguous; the call would then need a
    // cast that names the signature.
    registry.Register<SwipeMenu>("SwipeMenu")
        .Field("scrollBar", &SwipeMenu::scrollBar)
        .Field("content", &SwipeMenu::content)
        .Field("scrollPos", &SwipeMenu::scrollPos)
        .Field("test", &SwipeMenu::test)
        .Field("upButton", &SwipeMenu::upButton)
        .Field("downButton", &SwipeMenu::downButton)
        .Field("stepColor", &SwipeMenu::stepColor)
        .Field("greyColor", &SwipeMenu::greyColor)
        .Operation("Move", &SwipeMenu::Move);
    registry.Register<BossScrollPanel>("BossScrollPanel")
        .Field("worlds", &BossScrollPanel::worlds)
        .Field("bosses", &BossScrollPanel::bosses)
        .Field("bosseImage", &BossScrollPanel::bosseImage)
        .Field("defeated", &BossScrollPanel::defeated)
        .Field("names", &BossScrollPanel::names)
        .Field("levelText", &BossScrollPanel::levelText)
        .Field("progressText", &BossScrollPanel::progressText)
        .Field("bossProgress", &BossScrollPanel::bossProgress)
        .Field("stars", &BossScrollPanel::stars)
        .Field("colorEffect", &BossScrollPanel::colorEffect)
        .Field("locks", &BossScrollPanel::locks)
        .Field("unlockText", &BossScrollPanel::unlockText)
        .Field("yellowButton", &BossScrollPanel::yellowButton)
        .Field("blueButton", &BossScrollPanel::blueButton)
        .Field("grayButton", &BossScrollPanel::grayButton)
        .Field("buttonImage", &BossScrollPanel::buttonImage)
        .Field("carousel", &BossScrollPanel::carousel)
        .Operation("Play", &BossScrollPanel::Play)
        .Operation("Show", &BossScrollPanel::Show)
        .Operation("Close", &BossScrollPanel::Close);
    registry.Register<BossPanel>("BossPanel")
        .Field("bossIcons", &BossPanel::bossIcons)
        .Field("bosses", &BossPanel::bosses)
        .Field("bossColor", &BossPanel::bossColor)
        .Operation("Show", &BossPanel::Show);
    // With no Field, nothing of RewardBosses can be set by name through this entry; it offers the
    // type's name and two methods.
    registry.Register<RewardBosses>("RewardBosses")
        .Operation("PlaySpecialWorld", &RewardBosses::PlaySpecialWorld)
        .Operation("Continue", &RewardBosses::Continue);
    // Registering the pair sets no order between SetupEnemies and StopSetupEnemies.
    registry.Register<Worlds>("Worlds")
        .Field("world", &Worlds::world)
        .Field("enemies", &Worlds::enemies)
        .Operation("SetupEnemies", &Worlds::SetupEnemies)
        .Operation("StopSetupEnemies", &Worlds::StopSetupEnemies);
}

void RegisterBonusGames() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    // Card, BoxPanel and RewardBosses each register a Continue; which one runs depends on the
    // component the call is made on.
    registry.Register<Card>("Card")
        .Field("coins", &Card::coins)
        .Field("random", &Card::random)
        .Field("skinPanel", &Card::skinPanel)
        .Field("cards", &Card::cards)
        .Field("continueButton", &Card::continueButton)
        .Field("startText", &Card::startText)
        .Field("coinAnimation", &Card::coinAnimation)
        .Operation("GetReward", &Card::GetReward)
        .Operation("Free", &Card::Free)
        .Operation("Reward", &Card::Reward)
        .Operation("Continue", &Card::Continue)
        .Operation("HideCoinAnimations", &Card::HideCoinAnimations);
    // A member added to BoxPanel stays unknown to the registry until it has a line here, and
    // nothing reports that. One removed from the class stops the build at its line.
    registry.Register<BoxPanel>("BoxPanel")
        .Field("bigBox", &BoxPanel::bigBox)
        .Field("bigBoxAnimation", &BoxPanel::bigBoxAnimation)
        .Field("smallBox", &BoxPanel::smallBox)
        .Field("shakeAnimation", &BoxPanel::shakeAnimation)
        .Field("coinSprite", &BoxPanel::coinSprite)
        .Field("boxPanel", &BoxPanel::boxPanel)
        .Field("keys", &BoxPanel::keys)
        .Field("boxs", &BoxPanel::boxs)
        .Field("skinReward", &BoxPanel::skinReward)
        .Field("getSkinButton", &BoxPanel::getSkinButton)
        .Field("prize", &BoxPanel::prize)
        .Field("skin", &BoxPanel::skin)
        .Field("anim", &BoxPanel::anim)
        .Field("startTest", &BoxPanel::startTest)
        .Field("adsButton", &BoxPanel::adsButton)
        .Field("closeButton", &BoxPanel::closeButton)
        .Field("noThanksText", &BoxPanel::noThanksText)
        .Operation("Box", &BoxPanel::Box)
        .Operation("AddKeys", &BoxPanel::AddKeys)
        .Operation("AddKeyNoAds", &BoxPanel::AddKeyNoAds)
        .Operation("ShowCloseButton", &BoxPanel::ShowCloseButton)
        .Operation("Continue", &BoxPanel::Continue);
}

}  // namespace

// Nothing above touches the registry until this is called, for no static object registers itself;
// call it before these types are looked up by name. A new component needs its header at the top
// and its chain in one of the four groups, and a new group needs a call here.
void RegisterMetaComponents() {
    RegisterWallet();
    RegisterShop();
    RegisterRewards();
    RegisterBonusGames();
}

}  // namespace game
