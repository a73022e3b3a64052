/*
 * Checks the boss collection, the special-world offer, the HUD's row of boss icons, the enemy
 * re-roll and the carousel the collection scrolls with. Most tests open a world scene from seeded
 * progress, act on the live panels and compare their texts, colours and active flags with what the
 * store should then hold. Entries are counted from 0 and worlds from 1, so entry 2 belongs to
 * world 3. The carousel tests load no world and build a small menu in code instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemies/Enemy.h"
#include "flow/GameManager.h"
#include "meta/BossPanel.h"
#include "meta/BossScrollPanel.h"
#include "meta/MetaComponents.h"
#include "meta/RewardBosses.h"
#include "meta/SwipeMenu.h"
#include "meta/Worlds.h"
#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "services/Settings.h"
#include "support/EngineFixture.h"
#include "support/PlayedWorld.h"
#include "ui/UI.h"

namespace {

using game::BossScrollPanel;

// The collection of a world scene of the game's content, opened on its start menu.
class BossCollectionTest : public testing_support::PlayedWorldFixture {
  protected:
    // A fixed screen point on the start menu, so it must follow the button if the layout moves.
    static constexpr glm::vec2 kOpenButton{460, 439};

    // The last argument to Open keeps the start menu up, which the tap needs. The collection is
    // then opened by a real tap, so the button's wiring is tested along with the panel.
    BossScrollPanel& OpenCollection(const std::string& scene, std::vector<std::string> seeds = {}) {
        Open(scene, std::move(seeds), {}, false);
        Tap(kOpenButton);
        EXPECT_TRUE(BossScrollPanel::Instance &&
                    BossScrollPanel::Instance->gameObject().activeSelf());
        return *BossScrollPanel::Instance;
    }
    // Centres entry `index` and lets the carousel and the action button follow.
    void Select(int index) {
        BossScrollPanel::Instance->carousel->CentreOn(index);
        engine.Step();
        engine.Step();
    }
    std::string ButtonText() { return BossScrollPanel::Instance->unlockText->text; }
    std::string Mark(int entry) {
        return BossScrollPanel::Instance->bosses[entry]
            ->gameObject()
            .child(0)
            ->GetComponent<engine::Text>()
            ->text;
    }
    // The star's first child is its filled picture. Stars are counted from 0, so a score of 3
    // fills stars 0, 1 and 2.
    bool StarFilled(int entry, int star) {
        return BossScrollPanel::Instance->stars[entry]->child(star)->child(0)->activeSelf();
    }
};

// One scene shows all three states. Played from world 3, entry 0 is beaten and can be replayed,
// entry 2 is the boss now due, and entry 3 is still locked with its name hidden.
TEST_F(BossCollectionTest, InWorldThreeBeatenBossesReplayTheCurrentStartsAndLaterOnesAreLocked) {
    BossScrollPanel& collection = OpenCollection("World3V1", {"Score0=3"});
    EXPECT_EQ(collection._world, 3);
    // Nothing was seeded for this entry: reaching world 3 is what records it as the furthest
    // world.
    EXPECT_EQ(engine.store().GetInt("Max World"), 3);
    EXPECT_EQ(collection.bossSelected, 1) << "the collection opens on the second entry";

    Select(0);
    EXPECT_EQ(Mark(0), "败") << "the defeated picture";
    EXPECT_TRUE(collection.stars[0]->activeSelf());
    EXPECT_TRUE(StarFilled(0, 2));
    EXPECT_EQ(ButtonText(), "Re-defiance");

    Select(2);
    // The label reads "start", for the boss of the world being played.
    EXPECT_EQ(ButtonText(), "开始");

    Select(3);
    EXPECT_EQ(collection.names[3]->text, "???");
    EXPECT_TRUE(collection.locks[3]->activeSelf());
    EXPECT_FALSE(collection.stars[3]->activeSelf());
    // The label of a locked entry names the level at which it unlocks, in place of an action.
    EXPECT_EQ(ButtonText(), "解锁在关卡 15");
    EXPECT_TRUE(collection.names[3]->gameObject().activeSelf()) << "the chosen entry's name shows";
    EXPECT_FALSE(collection.names[0]->gameObject().activeSelf());
}

TEST_F(BossCollectionTest, StarsFollowTheStoredScoreAndProgressReadsAsAPercentage) {
    BossScrollPanel& collection = OpenCollection("World2V1", {"Score1=2", "Level=3"});
    EXPECT_TRUE(StarFilled(1, 0));
    EXPECT_TRUE(StarFilled(1, 1));
    EXPECT_FALSE(StarFilled(1, 2)) << "two stars stored";
    // Level 3 of world 2: 3 + 4 levels of world 1 reached out of 8 before world 2's boss.
    EXPECT_EQ(collection.progressText[1]->text, " 88 %");
    // Seven levels out of eight are 87.5 %, which the entry above shows rounded to 88. World 1's
    // boss is already beaten, so its entry reads full. Both texts start with a space.
    EXPECT_EQ(collection.progressText[0]->text, " 100 %");
}

// "Max32" marks every world as done. Entry 7 can then be replayed even though the scene is only
// world 2, where it would otherwise be locked.
TEST_F(BossCollectionTest, EveryBossCanBeFoughtAgainOnceEveryWorldIsDone) {
    BossScrollPanel& collection = OpenCollection("World2V1", {"Max32=1"});
    ASSERT_TRUE(collection.max);
    Select(7);
    EXPECT_EQ(ButtonText(), "Re-defiance");
    EXPECT_FALSE(collection.locks[7]->activeSelf());
}

// A special world has no place in the numbered order, so the collection takes its world from the
// stored "Max World" and must not overwrite it.
TEST_F(BossCollectionTest, OpenedInASpecialWorldTheFurthestWorldStaysAsStored) {
    BossScrollPanel& collection = OpenCollection("BossRushDocks", {"Max World=5"});
    EXPECT_EQ(collection._world, 5);
    EXPECT_EQ(engine.store().GetInt("Max World"), 5);
}

TEST_F(BossCollectionTest, ThePlayButtonReplaysGoesBackOrStartsAsTheEntryAllows) {
    BossScrollPanel& collection = OpenCollection("World3V1");
    Select(3);
    collection.Play();  // locked: nothing
    engine.Step();
    EXPECT_EQ(game::GameManager::Instance->world, 3);
    EXPECT_TRUE(collection.gameObject().activeSelf());

    Select(2);
    // For the current world's boss the collection closes and the level starts within the call
    // itself; no frame is stepped before the checks.
    collection.Play();  // the current world's boss: the level starts here
    EXPECT_FALSE(collection.gameObject().activeSelf());
    EXPECT_TRUE(game::GameManager::Instance->start);
}

TEST_F(BossCollectionTest, AReplayLoadsTheBeatenBossesWorldFromItsFirstLevel) {
    BossScrollPanel& collection = OpenCollection("World3V1");
    Select(0);
    collection.Play();
    // The other world loads over the following frames, so the manager is looked up again after the
    // wait instead of being kept from before.
    StepSeconds(0.5f);
    ASSERT_TRUE(game::GameManager::Instance);
    EXPECT_EQ(game::GameManager::Instance->world, 1);
    EXPECT_EQ(engine.store().GetInt("Level"), 1);
    // World 1 is now loaded, yet the stored maximum remains 3, so a replay costs the player no
    // progress.
    EXPECT_EQ(engine.store().GetInt("Max World"), 3) << "the furthest world reached stays";
}

struct SpecialWorldCase {
    const char* name;
    const char* scene;
    // The world expected under "My World" afterwards: the one after the scene's own, as 2 gives 3,
    // except that the last world, 8, gives 8 again.
    int myWorld;
};

class SpecialWorldOfferTest : public testing_support::PlayedWorldFixture,
                              public testing::WithParamInterface<SpecialWorldCase> {};

TEST_P(SpecialWorldOfferTest, AWatchedAdvertOpensTheSpecialWorldAndNamesTheWorldToComeBackTo) {
    Open(GetParam().scene, {}, {}, false);
    game::RewardBosses& offer = *game::UI::Instance->newsPanel->GetComponent<game::RewardBosses>();
    offer.PlaySpecialWorld("BossRushDocks");
    // Both entries are checked before any frame is stepped, because they must be in the store by
    // the time the special world loads.
    EXPECT_EQ(engine.store().GetInt("My World"), GetParam().myWorld);
    EXPECT_EQ(engine.store().GetInt("Level"), 1);
    StepSeconds(0.5f);
    ASSERT_TRUE(game::GameManager::Instance);
    EXPECT_TRUE(game::GameManager::Instance->IsInSpecialWorld);
}

INSTANTIATE_TEST_SUITE_P(FromWorlds, SpecialWorldOfferTest,
                         testing::Values(SpecialWorldCase{"FromWorldTwo", "World2V1", 3},
                                         SpecialWorldCase{"FromTheLastWorld", "World8V1", 8}),
                         [](const auto& info) { return std::string(info.param.name); });

// Tries two refusals in turn, an unknown scene name and then a valid one with no advert available.
// The seeds 2 and 4 differ from the 3 and 1 that an accepted offer would write from world 2, so
// any write would show.
TEST_F(BossCollectionTest, AnOfferThatCannotBePlayedWritesNothing) {
    Open("World2V1", {"My World=2", "Level=4"}, {}, false);
    game::RewardBosses& offer = *game::UI::Instance->newsPanel->GetComponent<game::RewardBosses>();
    offer.PlaySpecialWorld("NoSuchWorld");
    EXPECT_FALSE(errors.empty());
    game::Settings::Set("rewardedAdAvailable", "0");
    offer.PlaySpecialWorld("BossRushDocks");
    // Settings outlive the call that sets them, so the override is removed before it can affect
    // anything else.
    game::Settings::Clear();
    EXPECT_EQ(engine.store().GetInt("My World"), 2);
    EXPECT_EQ(engine.store().GetInt("Level"), 4);
}

// Killing boss 2 in world 3 gives the row its three looks: icons 0 and 1 white with their mark on,
// icon 2 in the panel's highlight colour, icon 3 black.
TEST_F(BossCollectionTest, TheHudMarksTheBossesBeatenSoFar) {
    Open("World3V1", {}, {}, false);
    game::UI& hud = *game::UI::Instance;
    hud.BossKilled(2);  // as the boss level is won, before its win panel shows
    hud.winPanel->SetActive(true);
    engine.Step();
    const game::BossPanel& panel = *hud.bossIconsPanel->GetComponent<game::BossPanel>();
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_EQ(panel.bossIcons[2]->color, panel.bossColor);
    for (int icon : {0, 1}) {
        EXPECT_EQ(panel.bossIcons[icon]->color, (engine::Color{1, 1, 1, 1}));
        EXPECT_TRUE(panel.bossIcons[icon]->gameObject().child(0)->activeSelf());
    }
    EXPECT_EQ(panel.bossIcons[3]->color, (engine::Color{0, 0, 0, 1}));
    // Far past the last icon, so the call must leave the boss chosen earlier in place.
    hud.bossIconsPanel->GetComponent<game::BossPanel>()->Show(99);
    EXPECT_EQ(panel._nextBoss, 2) << "a boss beyond the icons changes nothing";
}

TEST_F(BossCollectionTest, AReRollReplacesEachEnemyInPlaceAndStopsWhenCancelled) {
    Open("World1V1", {"Level=3"}, {}, false);
    // What has to survive the re-roll. The values are copied out because the enemies themselves
    // are replaced; the parent group is compared by address, so it must be the same object
    // afterwards.
    struct Placed {
        glm::vec3 position;
        engine::GameObject* group;
        bool run;
    };
    std::vector<Placed> before;
    for (game::Enemy* enemy : engine.FindObjectsOfType<game::Enemy>())
        before.push_back({enemy->transform().position(), enemy->gameObject().parent(), enemy->run});
    game::Worlds& worlds = *engine.FindObjectOfType<game::Worlds>();
    worlds.SetupEnemies();
    EXPECT_TRUE(worlds.onSetupEnemies);
    // Allows 0.1 seconds for each enemy plus half a second to spare; ten enemies get 1.5 seconds.
    StepSeconds(0.1f * static_cast<float>(before.size()) + 0.5f);
    EXPECT_FALSE(worlds.onSetupEnemies);
    EXPECT_FLOAT_EQ(worlds.progress, 1.0f);
    const auto after = engine.FindObjectsOfType<game::Enemy>();
    ASSERT_EQ(after.size(), before.size());
    for (const Placed& placed : before) {
        // Searches for a match instead of comparing by index, as the new enemies need not be found
        // in the old order.
        const bool kept = std::any_of(after.begin(), after.end(), [&](game::Enemy* enemy) {
            return glm::distance(enemy->transform().position(), placed.position) < 0.01f &&
                   enemy->gameObject().parent() == placed.group && enemy->run == placed.run;
        });
        EXPECT_TRUE(kept) << "an enemy at " << placed.position.x << ", " << placed.position.z;
    }

    worlds.SetupEnemies();
    engine.Step();
    worlds.StopSetupEnemies();
    const float stopped = worlds.progress;
    StepSeconds(1.0f);
    EXPECT_FALSE(worlds.onSetupEnemies);
    EXPECT_EQ(worlds.progress, stopped);
    // Proves the cancel came midway: a re-roll that had already finished would also stand still,
    // but at 1.
    EXPECT_LT(stopped, 1.0f);
}

// A carousel built in code: entries under a content object, a scroll bar, two step buttons.
class SwipeMenuTest : public testing_support::EngineFixture {
  protected:
    SwipeMenuTest() {
        game::RegisterMetaComponents();
        engine::GameObject& root = Create("Carousel");
        // The root stays inactive until every reference is set, so the menu does not run half
        // wired; it is switched on as the last step.
        root.SetActive(false);
        engine::GameObject& content = Create("Entries", &root);
        for (int i = 0; i < entries; ++i)
            Create("Entry " + std::to_string(i), &content);
        bar = &Create("Bar", &root).AddComponent<engine::Scrollbar>();
        menu = &root.AddComponent<game::SwipeMenu>();
        menu->content = &content;
        menu->scrollBar = bar;
        menu->upButton = &Create("Up", &root).AddComponent<engine::Image>();
        menu->downButton = &Create("Down", &root).AddComponent<engine::Image>();
        root.SetActive(true);
    }
    // Its initialiser runs before the constructor's body, so the loop there already sees 3.
    int entries = 3;
    engine::Scrollbar* bar = nullptr;
    game::SwipeMenu* menu = nullptr;
};

// Three entries sit at 0, 0.5 and 1. From 0.4 the nearest is 0.5, so the bar settles there, entry
// 1 grows to full size and its neighbour rests at 0.8.
TEST_F(SwipeMenuTest, ReleasedTheBarGlidesToTheNearestEntryWhichGrowsToFullSize) {
    bar->SetValue(0.4f);
    menu->scrollPos = 0.4f;
    for (int frame = 0; frame < 120; ++frame)
        engine.Step();
    EXPECT_NEAR(bar->value(), 0.5f, 0.001f);
    EXPECT_EQ(menu->selected(), 1);
    EXPECT_NEAR(menu->content->child(1)->transform().localScale().x, 1.0f, 0.001f);
    EXPECT_NEAR(menu->content->child(0)->transform().localScale().x, 0.8f, 0.001f);
}

// Centring the last of three entries puts the position at 1. A further step up has nowhere to go,
// while a step down moves by one spacing, to 0.5.
TEST_F(SwipeMenuTest, AStepButtonTurnedGreyAtTheEndMovesNothing) {
    menu->CentreOn(2);
    engine.Step();
    EXPECT_EQ(menu->upButton->color, menu->greyColor);
    menu->Move(1);
    EXPECT_FLOAT_EQ(menu->scrollPos, 1.0f);
    menu->Move(-1);
    EXPECT_FLOAT_EQ(menu->scrollPos, 0.5f);
}

// Entries are spaced evenly from 0 to 1, 0.5 apart when there are three. A single entry has no
// spacing to divide by, so the position must stay a plain 0.
TEST_F(SwipeMenuTest, ACarouselOfOneCentresItsEntry) {
    engine::GameObject& content = *menu->content;
    // The higher index goes first, so that index 1 still names the same entry.
    engine.Destroy(*content.child(2));
    engine.Destroy(*content.child(1));
    engine.Step();
    menu->Move(1);
    for (int frame = 0; frame < 10; ++frame)
        engine.Step();
    EXPECT_EQ(menu->selected(), 0);
    EXPECT_FLOAT_EQ(menu->scrollPos, 0.0f);
}

}  // namespace
