#include <gmock/gmock.h>
#include <algorithm>

#include "hero/Player.h"
#include "meta/HandLook.h"
#include "meta/Shop.h"
#include "meta/SkinFirstTimeHandler.h"
#include "meta/SkinIcons.h"
#include "meta/SkinLocks.h"
#include "meta/SkinMaterial.h"
#include "meta/SkinsScrollPanel.h"
#include "meta/UnlockRandomSkinHandler.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "services/GameAnalyticsManager.h"
#include "services/Settings.h"
#include "support/CaseName.h"
#include "support/PlayedWorld.h"
#include "ui/RewardedAdOverlay.h"
#include "ui/UI.h"
#include "webs/Web.h"

namespace {

using game::SkinLocks;

// World 1 of the game's content with its start menu showing; the remote switch "RandomSkinUnlock"
// as each test asks.
class ShopTest : public testing_support::PlayedWorldFixture {
  protected:
    void OpenWorld(std::vector<std::string> seeds = {}, bool randomUnlock = false) {
        Open("World1V1", std::move(seeds),
             {std::string("RandomSkinUnlock=") + (randomUnlock ? "1" : "0")}, false);
    }
    game::Shop& shop() { return *game::Shop::Instance; }
    engine::KeyValueStore& store() { return engine.store(); }
    glm::vec2 CentreOf(const engine::GameObject& element) {
        return element.GetComponent<engine::RectTransform>()->screenRect().center();
    }
    // The shop button of the start menu, as a player taps it.
    void OpenShop() {
        Tap(CentreOf(*engine.Find("Canvas/Start Panel/Shop Button")));
        engine.Run(30);  // the pages slide into place
    }
    // The material the hero's right glove wears.
    std::string HeroGlove() {
        const game::HandLook& hands = *game::Player::Instance->handMesh;
        return hands.glove.at(0)->sharedMaterials().at(0)->name;
    }
    game::GameAnalyticsManager& Analytics() {
        if (!game::GameAnalyticsManager::Instance)
            Create("Analytics").AddComponent<game::GameAnalyticsManager>();
        return *game::GameAnalyticsManager::Instance;
    }
};

TEST_F(ShopTest, AFreshInstallUnlocksSkinsOneAndFourAndWearsFour) {
    OpenWorld();
    for (int skin = 0; skin < SkinLocks::kCount; ++skin)
        EXPECT_EQ(SkinLocks::IsUnlocked(store(), skin), skin == 1 || skin == 4 || skin == 21)
            << skin;
    EXPECT_EQ(store().GetInt("Skin Selected 10", -1), 4);
    EXPECT_EQ(store().GetInt("FirstTime2", 0), 1);
    EXPECT_EQ(HeroGlove(), "Skin 4 Glove");
    EXPECT_EQ(store().GetInt("Coin", 0), 0);
}

// A skin button authored with its skin as the call's argument shows that skin; an unlocked one
// is worn at once, a locked one offers the buy button.
TEST_F(ShopTest, TappingASkinButtonShowsThatSkinAndWearsItWhenUnlocked) {
    OpenWorld();
    OpenShop();
    ASSERT_TRUE(shop().Previewing());
    engine::GameObject& mint = shop().skinButtons.at(5)->gameObject();
    Tap(CentreOf(mint));
    EXPECT_EQ(shop()._skinSelected, 5);
    EXPECT_TRUE(shop().buyButton->gameObject().activeSelf());
    EXPECT_FALSE(shop().playButton->gameObject().activeSelf());
    EXPECT_TRUE(mint.child(1)->activeSelf()) << "its selection frame";
    EXPECT_EQ(HeroGlove(), "Skin 4 Glove") << "a locked skin is only previewed";
    EXPECT_EQ(shop().handMesh->glove.at(0)->sharedMaterials().at(0)->name, "Skin 5 Glove");

    Tap(CentreOf(shop().skinButtons.at(4)->gameObject()));
    EXPECT_TRUE(shop().playButton->gameObject().activeSelf());
    EXPECT_FALSE(mint.child(1)->activeSelf());
    EXPECT_EQ(mint.child(2)->GetComponent<engine::Image>()->color, shop().aLock.color);
}

// The view's web preview, drawn off stage, shows the skin shown, locked or not, and is out of
// the world while the view is closed; the skins' pictures are drawn once, on the first opening.
TEST_F(ShopTest, TheWebPreviewShowsTheSkinShownAndThePicturesAreDrawnOnce) {
    OpenWorld();
    game::Web* preview = game::Web::Instance.Get();
    EXPECT_EQ(preview, nullptr) << "built with the shop, first shown with its view";
    auto* pictures = engine.FindObjectOfType<game::SkinIcons>();
    ASSERT_NE(pictures, nullptr);
    EXPECT_FALSE(pictures->drawn());

    OpenShop();
    preview = game::Web::Instance.Get();
    ASSERT_NE(preview, nullptr);
    const auto strand = [&] { return preview->line->sharedMaterials().at(0)->name; };
    EXPECT_EQ(strand(), "Skin 4 Line") << "the skin worn";
    EXPECT_TRUE(pictures->drawn()) << "22 pictures, one a frame, within the 30 frames";
    for (const engine::Camera* camera : engine.FindObjectsOfType<engine::Camera>(true)) {
        if (camera->gameObject().name() != "Skin Icon Camera") continue;
        EXPECT_EQ(camera->targetTexture, "Skin Icon 21") << "the last one drawn";
        EXPECT_FALSE(camera->gameObject().activeSelf()) << "put away once drawn";
    }

    for (int skin : {5, 6, 4}) {  // locked, locked, worn: the page the view opens on
        Tap(CentreOf(shop().skinButtons.at(skin)->gameObject()));
        EXPECT_EQ(strand(), "Skin " + std::to_string(skin) + " Line") << skin;
    }
    Tap(CentreOf(*engine.Find("Canvas/Shop Panel/Shop View/Back Button")));
    engine.Run(5);
    EXPECT_FALSE(preview->gameObject().activeInHierarchy());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Started as a player starts the game, the world loads beside the loading screen, which then
// goes: the rigs the shop builds as it starts stay with the world, so that the skins' pictures
// and the web preview are drawn when the player opens the shop.
TEST_F(ShopTest, ThroughTheStartUpThePicturesAndTheWebPreviewAreDrawn) {
    StartUp("", {}, {"RandomSkinUnlock=0"});
    // The taps of the consent panel's 同意, the login calendar's 关闭 and the start menu's
    // 皮肤商店, on the frames a player's script taps them.
    for (const auto& [frame, at] :
         {std::pair{60L, glm::vec2{270, 400}}, std::pair{100L, glm::vec2{270, 105}},
          std::pair{130L, glm::vec2{270, 330}}}) {
        while (engine.time().frameCount() < frame)
            engine.Step();
        Tap(at);
    }
    engine.Run(30);
    ASSERT_EQ(engine.FindScene("Start"), nullptr) << "the loading screen is gone";
    ASSERT_TRUE(shop().Previewing());

    const auto* pictures = engine.FindObjectOfType<game::SkinIcons>();
    ASSERT_NE(pictures, nullptr);
    EXPECT_TRUE(pictures->drawn());
    const game::Web* preview = game::Web::Instance.Get();
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->view.Get(), nullptr);
    EXPECT_TRUE(preview->view->isActiveAndEnabled()) << "the web preview's camera draws";
    // The aim cue's ring, made at the root as the world started, is still there too.
    const auto& roots = engine.activeScene().roots();
    EXPECT_TRUE(
        std::ranges::any_of(roots, [](const auto& root) { return root->name() == "Aim Marker"; }));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The page arrows turn the pages as a player taps them; the cards of the pages out of view,
// which lie under the arrows, never take a tap.
TEST_F(ShopTest, ThePageArrowsTurnThePagesAndHiddenCardsTakeNoTap) {
    OpenWorld();
    OpenShop();
    const std::string backdrop = "Canvas/Shop Panel/Shop View/Backdrop/";
    const auto& pages =
        *engine.Find(backdrop + "Pages Viewport")->GetComponent<game::SkinsScrollPanel>();
    const engine::GameObject& left = *engine.Find(backdrop + "Left Button");
    const engine::GameObject& right = *engine.Find(backdrop + "Right Button");
    const auto slid = [&] {
        return engine.Find(backdrop + "Pages Viewport/Pages")
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition.x;
    };
    ASSERT_EQ(pages.currentIndex, 1) << "the view opens on the second tier's page";
    const int shown = shop()._skinSelected;
    const auto tapArrow = [&](const engine::GameObject& arrow) {
        ASSERT_TRUE(arrow.activeInHierarchy()) << arrow.name();
        Tap(CentreOf(arrow));
        engine.Run(30);  // the page slides
    };
    for (int page : {2, 3, 4, 5}) {
        tapArrow(right);
        EXPECT_EQ(pages.currentIndex, page);
        EXPECT_NEAR(slid(), -440.0f * static_cast<float>(page), 0.5f);
    }
    EXPECT_FALSE(right.activeSelf()) << "no page after the last";
    for (int page : {4, 3, 2, 1, 0}) {
        tapArrow(left);
        EXPECT_EQ(pages.currentIndex, page);
    }
    EXPECT_FALSE(left.activeSelf()) << "no page before the first";
    EXPECT_NEAR(slid(), 0.0f, 0.5f);
    EXPECT_EQ(shop()._skinSelected, shown) << "no card under an arrow took a tap";
    // Out of the viewport nothing of the pages answers the pointer: the right arrow's place
    // above and below it lies over page 2's cards.
    const engine::Rect arrow = right.GetComponent<engine::RectTransform>()->screenRect();
    for (const glm::vec2 at : {arrow.center(), arrow.center() + glm::vec2(0.0f, arrow.size().y)}) {
        const engine::GameObject* hit =
            engine.FindObjectOfType<engine::EventSystem>()->RaycastAt(at);
        EXPECT_TRUE(!hit || !hit->IsChildOf(*engine.Find(backdrop + "Pages Viewport/Pages")))
            << hit->name();
    }
}

struct BuyCase {
    std::string name;
    int coins;
    int skin;
    bool randomUnlock;
    bool advertReady;
    bool bought;
    int coinsAfter;
};

class ShopBuyTest : public ShopTest, public testing::WithParamInterface<BuyCase> {};

TEST_P(ShopBuyTest, BuysWithCoinsOrAnAdvertAsTheSkinAsks) {
    const BuyCase& c = GetParam();
    OpenWorld({"Coin=" + std::to_string(c.coins)}, c.randomUnlock);
    game::GameAnalyticsManager& analytics = Analytics();
    if (!c.advertReady) game::Settings::Set("rewardedAdAvailable", "0");
    OpenShop();
    shop().Skins(c.skin);
    shop().Buy();
    EXPECT_EQ(SkinLocks::IsUnlocked(store(), c.skin), c.bought);
    EXPECT_EQ(store().GetInt("Skin Selected 10", -1), c.bought ? c.skin : 4);
    EXPECT_EQ(store().GetInt("Coin", -1), c.coinsAfter);
    EXPECT_EQ(game::GameManager::Instance->coinWeHaveSaved, c.coinsAfter);
    engine.Step();
    EXPECT_EQ(HeroGlove(), "Skin " + std::to_string(c.bought ? c.skin : 4) + " Glove");
    const bool byAdvert = c.skin > shop()._openWithAds;
    const bool unlockEvent =
        !analytics.designEvents.empty() &&
        analytics.designEvents.back() == "Unlock Skins:Skin " + std::to_string(c.skin);
    EXPECT_EQ(unlockEvent, byAdvert && c.bought);
}

// Skin 5 costs 1200 coins; with `_openWithAds` at 5 skin 6 comes through an advert, and with
// the random-unlock switch on every skin does.
INSTANTIATE_TEST_SUITE_P(
    Shop, ShopBuyTest,
    testing::Values(BuyCase{"ExactlyThePriceBuysIt", 1200, 5, false, true, true, 0},
                    BuyCase{"OneCoinShortBuysNothing", 1199, 5, false, true, false, 1199},
                    BuyCase{"AboveTheLineAnAdvertGrantsIt", 0, 6, false, true, true, 0},
                    BuyCase{"AFailedAdvertGrantsNothing", 5000, 6, false, false, false, 5000},
                    BuyCase{"UnderRandomUnlockEverySkinIsAnAdvert", 5000, 0, true, true, true,
                            5000}),
    testing_support::CaseName());

// With the first-time switch on, the first press of the shop button shows the skin guidance;
// later presses do not. On the bonus level of world 1 the shop's hint shows once.
TEST_F(ShopTest, TheSkinGuidanceShowsOnceFromTheShopButton) {
    Open("World1V1", {"Level=5"}, {"FTUE=1"}, false);
    const game::SkinFirstTimeHandler& guidance = *game::SkinFirstTimeHandler::Instance;
    EXPECT_TRUE(guidance.skinSpecificPanel->activeSelf()) << "the hint on the bonus level";
    EXPECT_EQ(store().GetInt("SkinFirstTime", 0), 1);
    OpenShop();
    EXPECT_TRUE(guidance.skinTutorialPopup->activeSelf());
    EXPECT_FALSE(guidance.skinSpecificPanel->activeSelf());
    EXPECT_EQ(store().GetInt("SkinFirstTimeTutPopup", 0), 1);
    Tap(CentreOf(*guidance.skinTutorialPopup->Find("Close Button")));
    EXPECT_FALSE(guidance.skinTutorialPopup->activeSelf());

    game::UI::Instance->ShopPanel();  // back to the menu, and into the shop again
    game::UI::Instance->ShopPanel();
    engine.Step();
    EXPECT_FALSE(guidance.skinTutorialPopup->activeSelf()) << "once only";
}

TEST_F(ShopTest, CheckSkinAnswersFiftyForAnUnlockedSkinAndKeepsTheLastAsked) {
    OpenWorld();
    EXPECT_EQ(shop().CheckSkin(4), 50);
    EXPECT_EQ(shop().CheckSkin(12), 12);
    EXPECT_EQ(shop()._skinSelected, 12);
}

TEST_F(ShopTest, EachSkinWearsItsShapeAndAnOutOfRangeChoiceFallsBackOnce) {
    OpenWorld();
    game::SkinMaterial& looks = *game::SkinMaterial::Instance;
    game::HandLook& hands = *game::Player::Instance->handMesh;
    looks.SkinsMaterial(12, hands, false);
    EXPECT_EQ(hands.palms.at(0)->mesh, looks.oldMesh);
    looks.SkinsMaterial(15, hands, false);
    EXPECT_EQ(hands.palms.at(0)->mesh, looks.newMesh);
    EXPECT_EQ(hands.sleeve.at(0)->sharedMaterials().at(0)->name, "Skin 15 Sleeve");

    int warnings = 0;
    const int listener =
        engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
            warnings += level == engine::LogLevel::Warning &&
                        line.find("\"Skin Selected 10\" is 30") != std::string_view::npos;
        });
    store().SetInt("Skin Selected 10", 30);
    for (int frame = 0; frame < 5; ++frame)
        game::Player::Instance->Skin();
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(HeroGlove(), "Skin 4 Glove");
    EXPECT_EQ(warnings, 1) << "one warning, not one a frame";
}

// The price of tier 0 with a base of 1000 rises by a quarter of the base per unlock: 1000, 1250,
// 1500. Once its skins are all unlocked the button hides and takes nothing.
TEST_F(ShopTest, RandomUnlockPricesRiseAndNothingIsSpentWhenNothingCanBeDrawn) {
    OpenWorld({"Coin=10000"});
    OpenShop();
    game::UnlockRandomSkinHandler& unlock = *game::UnlockRandomSkinHandler::Instance;
    Tap(CentreOf(*engine.Find("Canvas/Shop Panel/Shop View/Backdrop/Tabs/Tab 1")));
    EXPECT_EQ(unlock.skinTypeIndex, 0);
    std::vector<int> prices;
    for (int i = 0; i < 3; ++i) {
        prices.push_back(unlock.skinPrice);
        const int before = store().GetInt("Coin", 0);
        unlock.UnlockRandomSkin();
        EXPECT_EQ(store().GetInt("Coin", 0), before - prices.back());
        EXPECT_EQ(store().GetInt("Skin Selected 10", -1), shop()._skinSelected)
            << "the drawn skin is shown and worn";
    }
    EXPECT_THAT(prices, testing::ElementsAre(1000, 1250, 1500));
    EXPECT_EQ(store().GetInt("UnlockRandomSkinRareCount", 0), 3);
    EXPECT_TRUE(SkinLocks::AllUnlocked(store(), 0, 3));
    EXPECT_FALSE(unlock.unlockBtn->activeSelf());
    const int left = store().GetInt("Coin", 0);
    unlock.UnlockRandomSkin();
    EXPECT_EQ(store().GetInt("Coin", 0), left) << "nothing to draw, nothing spent";

    // Tier 2 sells nothing in world 1.
    unlock.UpdateButton(2);
    EXPECT_FALSE(unlock.unlockBtn->activeSelf());
    unlock.UnlockRandomSkin();
    EXPECT_EQ(store().GetInt("Coin", 0), left);
}

}  // namespace
