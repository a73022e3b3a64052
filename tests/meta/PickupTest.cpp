/*
 * Plays the levels of world 1 that hold a pickup and checks what taking a key, a chest or a skin
 * does to the store, the HUD and the hero. Most tests call the pickup's Getit directly; one taps
 * the key on screen and lets the web bring it in. Several effects come late, so the tests look
 * just before and just after the expected moment.
 */
#include <gmock/gmock.h>

#include "flow/GameManager.h"
#include "meta/CoinAnimation.h"
#include "meta/HandLook.h"
#include "meta/KeyAnimation.h"
#include "meta/KeyFirstTimeManager.h"
#include "meta/Skin.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "props/FallingManager.h"
#include "support/PlayedWorld.h"
#include "ui/UI.h"

namespace {

// The pickups of world 1's levels, played from a fresh install: the first guidance switch on.
class PickupTest : public testing_support::PlayedWorldFixture {
  protected:
    // Leaves out the argument that would hold the game on its start menu, so the level is under
    // way on return. The three remote switches turn on the guidance and the bonus levels the tests
    // rely on.
    game::Player& Play(std::vector<std::string> seeds = {}) {
        return Open("World1V1", std::move(seeds),
                    {"FTUE=1", "Outline&KeyVisualFeedback=1", "BonusLevels=1"});
    }
    engine::KeyValueStore& store() { return engine.store(); }
    // The first pickup of the level's kind.
    game::Skin& PickupOf(bool key, bool chest) {
        // Two flags tell the three kinds apart: a key has only `key` set, a chest only `chest`,
        // and a skin neither.
        for (game::Skin* pickup : engine.FindObjectsOfType<game::Skin>())
            if (pickup->key == key && pickup->chest == chest) return *pickup;
        ADD_FAILURE() << "no such pickup in the level";
        // The function must return a reference, so with no pickup to refer to it ends the test by
        // throwing.
        throw std::runtime_error("no pickup");
    }
};

// The hero's hand and a pulling rope may both deliver a pickup: it counts once.
TEST_F(PickupTest, AKeyTakenTwiceCountsOnceAndItsGuidanceShowsOnceLateWithTheGameFrozen) {
    Play({"Level=1"});
    game::Skin& key = PickupOf(true, false);
    key.Getit();
    key.Getit();
    EXPECT_EQ(store().GetInt("Key", 0), 1);
    EXPECT_EQ(store().GetInt("KeyFirstTime", 0), 1);
    const game::UI& ui = *game::UI::Instance;
    EXPECT_EQ(ui.keysImage.at(0)->color, (engine::Color{1, 1, 1, 1})) << "the icon turns white";
    EXPECT_EQ(ui.keysImage.at(1)->color, (engine::Color{0, 0, 0, 1}));
    ASSERT_EQ(game::KeyAnimation::Instance->coinsEffect.size(), 1u) << "one burst";

    const game::KeyFirstTimeManager& guidance = *game::KeyFirstTimeManager::Instance;
    // Looks at 0.35 and then at 0.45 seconds, which pins the guidance panel's delay between the
    // two.
    StepSeconds(0.35f);
    EXPECT_FALSE(guidance.panel->activeSelf());
    StepSeconds(0.1f);
    EXPECT_TRUE(guidance.panel->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 0.0f);
    // Closing the panel also has to let time run again, which the time scale of 1 at the end
    // confirms.
    game::KeyFirstTimeManager::Instance->DeactivateFirstTimePanel();

    // A later key never shows it again.
    engine::SceneManager& scenes = *engine.GetSystem<engine::SceneManager>();
    std::string error;
    const engine::TemplateRef keyTemplate("KeyPickup",
                                          scenes.content().Template("KeyPickup", error));
    ASSERT_TRUE(keyTemplate) << error;
    // A fresh pickup is needed because the first one no longer counts. The rotation is the
    // identity quaternion, with w first.
    engine::GameObject* second = scenes.Instantiate(keyTemplate, {0, 2, 10}, {1, 0, 0, 0});
    engine.Step();
    second->GetComponent<game::Skin>()->Getit();
    // Well past the delay after which the first key brought the panel up, so its absence is not
    // just a matter of timing.
    StepSeconds(1.0f);
    EXPECT_EQ(store().GetInt("Key", 0), 2);
    EXPECT_FALSE(guidance.panel->activeSelf());
    EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

// As a player takes it: a tap on the key webs it, the rope pulls it to the hand, and it counts.
TEST_F(PickupTest, ATapOnAKeyPullsItToTheHand) {
    Play({"Level=1"});
    game::Skin& key = PickupOf(true, false);
    TapAt(key.transform().position());
    StepSeconds(2.0f);
    EXPECT_EQ(store().GetInt("Key", 0), 1);
}

TEST_F(PickupTest, AChestPaysAThousandCoinsAndWinsTheLevelASecondLater) {
    Play({"Level=3", "Coin=5"});
    game::Skin& chest = PickupOf(false, true);
    // A handle can be tested after its object is destroyed, where a plain reference would dangle.
    const engine::Handle<engine::GameObject> box = &chest.gameObject();
    chest.Getit();
    chest.Getit();
    // 5 + 1000 = 1005. A second payment would make it 2005, so this also shows that the repeated
    // call did nothing.
    EXPECT_EQ(store().GetInt("Coin", 0), 1005);
    EXPECT_EQ(game::GameManager::Instance->coinWeHaveSaved, 1005);
    EXPECT_EQ(game::CoinAnimation::Instance->coinsEffect.size(), 1u);
    const engine::GameObject& winPanel = *game::UI::Instance->winPanel;
    // Checks at 0.9 and then at 1.1 seconds, either side of the one-second delay.
    StepSeconds(0.9f);
    EXPECT_FALSE(winPanel.activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(winPanel.activeSelf()) << "the level is won";
    EXPECT_FALSE(box) << "the chest is gone";
}

// The last digit of each seed is the skin. Skins 0, 2, 5, 6 and 7 are unlocked here and a fresh
// install adds 1 and 4, so of the basic skins 0 to 7 only 3 is left.
TEST_F(PickupTest, ASkinPickupOffersALockedBasicSkinThatTheHeroThenWears) {
    game::Player& hero = Play({"Level=2", "Skin Locked 210=1", "Skin Locked 212=1",
                               "Skin Locked 215=1", "Skin Locked 216=1", "Skin Locked 217=1"});
    game::Skin& reward = PickupOf(false, false);
    EXPECT_EQ(reward.whatSkin, 3) << "the only basic skin left locked";
    reward.Getit();
    StepSeconds(0.6f);
    EXPECT_TRUE(hero.tryIt);
    EXPECT_EQ(hero.skinToTry, 3);
    EXPECT_EQ(game::UI::Instance->getSkin, 3);
    EXPECT_EQ(hero.handMesh->glove.at(0)->sharedMaterials().at(0)->name, "Skin 3 Glove");
    // The stored choice is still the fresh install's skin 4, although the hero's glove already
    // shows skin 3.
    EXPECT_EQ(store().GetInt("Skin Selected 10", -1), 4) << "tried, not bought";
}

TEST_F(PickupTest, WithEveryBasicSkinUnlockedNoSkinPickupShows) {
    std::vector<std::string> seeds = {"Level=2"};
    for (int skin = 0; skin < 8; ++skin)
        seeds.push_back("Skin Locked 21" + std::to_string(skin) + "=1");
    Play(seeds);
    EXPECT_TRUE(engine.FindObjectsOfType<game::Skin>().empty());
    // The fact is also written to the store, so it outlasts the level.
    EXPECT_EQ(store().GetInt("isAllBasicSkinsUnlocked", 0), 1);
}

TEST_F(PickupTest, TheBonusLevelDropsKeysAndASkin) {
    Play({"Level=5"});
    const game::FallingManager* falling = engine.FindObjectOfType<game::FallingManager>();
    ASSERT_NE(falling, nullptr);
    EXPECT_TRUE(falling->key);
    EXPECT_TRUE(falling->skin);
    // The drops are spread over the level, so the search waits until both have had time to fall.
    StepSeconds(11.0f);
    bool keyFell = false, skinFell = false;
    // Passing true takes in inactive objects as well, so a pickup that has been switched off by
    // now still counts as dropped.
    for (const game::Skin* pickup : engine.FindObjectsOfType<game::Skin>(true)) {
        keyFell = keyFell || pickup->key;
        skinFell = skinFell || (!pickup->key && !pickup->chest);
    }
    EXPECT_TRUE(keyFell);
    EXPECT_TRUE(skinFell);
}

}  // namespace
