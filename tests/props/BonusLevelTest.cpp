/*
 * Plays a bonus level from its opening to the win panel, sending taps at world positions, stepping
 * the engine in between and reading the outcome from the live scene. StartLevel has to come first
 * in a test, since the helpers read singletons and objects of the opened level. One variant has
 * timed falls and props to tie together, the other has civilians that drift upwards. Coins are
 * compared with a balance read after opening, so the starting amount does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flow/GameManager.h"
#include "hero/Player.h"
#include "people/GirlPoint.h"
#include "people/PeopleFall.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/KeyValueStore.h"
#include "props/CageHandler.h"
#include "props/FallingManager.h"
#include "support/PlayedWorld.h"
#include "ui/UI.h"

namespace {

using engine::GameObject;
using engine::Handle;
using game::PeopleFall;

// World 1's bonus level (level 5), as a player plays it.
class BonusLevelTest : public testing_support::PlayedWorldFixture {
  protected:
    // With "BonusLevels" on: a burning building whose civilians fall one by one, a kettlebell in
    // a cage, a glass box, a barrel before a safe. Off: the falling level.
    void StartLevel(bool newBonusLevel = true) {
        Open("World1V1", {"Level=5"}, {newBonusLevel ? "BonusLevels=1" : "BonusLevels=0"});
    }
    bool Won() const { return game::UI::Instance->winPanel->activeSelf(); }
    // Dereferences the lookup at once, so the object must exist. Tests that expect an object to be
    // destroyed keep a Handle from engine.Find instead.
    GameObject& Find(const char* name) const { return *engine.Find(name); }
    std::vector<PeopleFall*> Civilians() const { return engine.FindObjectsOfType<PeopleFall>(); }
    int Coins() { return engine.store().GetInt("Coin", 0); }
    // Taps a civilian's point once it can be caught.
    void CatchWhenCatchable(const PeopleFall& civilian) {
        // The wait is capped at 240 frames, so a civilian that never sets getHit cannot hang the
        // test. The tap is then sent anyway, and the caller's checks decide.
        for (int frame = 0; frame < 240 && !civilian.getHit; ++frame)
            engine.Step();
        TapAt(civilian.gameObject()
                  .GetComponentInChildren<game::GirlPoint>()
                  ->transform()
                  .position());
    }
};

TEST_F(BonusLevelTest, CiviliansFallOneEveryTwoSecondsAndTheLevelEndsOnceAllHaveFallen) {
    StartLevel();
    const GameObject& fires = Find("Fires");
    // By 6.5 s fires have started at 0, 2, 4 and 6 s, which makes four, and civilians have fallen
    // at 1, 3 and 5 s, which makes three.
    StepSeconds(6.5f);
    int lit = 0;
    for (const auto& fire : fires.children())
        lit += fire->activeSelf();
    EXPECT_EQ(lit, 4) << "a fire every 2 s";
    int falling = 0;
    for (const PeopleFall* civilian : Civilians())
        falling += civilian->hold;
    EXPECT_EQ(falling, 3) << "each a second after its fire";
    StepSeconds(6.0f);
    EXPECT_FALSE(Won());
    StepSeconds(2.5f);
    EXPECT_TRUE(Won()) << "six civilians, then the end";
}

TEST_F(BonusLevelTest, ACaughtCivilianIsWebbedToTheBuildingAndPays) {
    StartLevel();
    const int before = Coins();
    StepSeconds(1.0f);
    PeopleFall& first = *engine.Find("Civilian 1")->GetComponent<PeopleFall>();
    ASSERT_TRUE(first.hold) << "the first falls a second after the start";
    CatchWhenCatchable(first);
    StepSeconds(2.0f);
    EXPECT_TRUE(first.saved);
    EXPECT_EQ(Coins(), before + PeopleFall::kReward);
    EXPECT_EQ(game::GameManager::Instance->coinWeHaveSaved, before + PeopleFall::kReward);
    ASSERT_TRUE(first._wallPoint);
    EXPECT_EQ(first._wallPoint->parent()->name(), "Burning Building");
    EXPECT_TRUE(first._wallWeb) << "a shot leaves a wall web";
}

TEST_F(BonusLevelTest, AKettlebellTiedToTheGlassBoxFreesTheCagedKeyAndTheChest) {
    StartLevel();
    const Handle<GameObject> kettlebell = engine.Find("Kettlebell");
    const Handle<GameObject> box = engine.Find("Glass Box");
    const game::CageHandler* cage = engine.Find("Cage")->GetComponent<game::CageHandler>();
    ASSERT_TRUE(kettlebell && box && cage);
    TapAt(kettlebell->transform().position());
    // The web needs this time to reach the kettlebell. The second tap ties the held object to its
    // target, so isHolding must be true before it is sent.
    StepSeconds(0.4f);
    ASSERT_TRUE(game::Player::Instance->isHolding) << "the web holds the kettlebell";
    TapAt(box->transform().position());
    StepSeconds(2.0f);
    EXPECT_TRUE(cage->flag) << "the kettlebell left the cage";
    ASSERT_TRUE(cage->rb);
    EXPECT_FALSE(cage->rb->isKinematic) << "the caged key drops";
    EXPECT_FALSE(box) << "the glass box broke";
    const Handle<GameObject> chest = engine.Find("Chest");
    ASSERT_TRUE(chest);
    EXPECT_TRUE(chest->activeInHierarchy());
    EXPECT_EQ(chest->parent(), nullptr) << "released from the box";
}

TEST_F(BonusLevelTest, ABarrelTiedToASafeBlowsItOpen) {
    StartLevel();
    const Handle<GameObject> safe = engine.Find("Safe L");
    const Handle<GameObject> barrel = engine.Find("Barrel L");
    ASSERT_TRUE(safe && barrel);
    TapAt(barrel->transform().position());
    StepSeconds(0.4f);
    ASSERT_TRUE(game::Player::Instance->isHolding) << "the web holds the barrel";
    TapAt(safe->transform().position() + glm::vec3(0.0f, 0.35f, 0.0f));
    StepSeconds(2.0f);
    EXPECT_FALSE(barrel) << "it blew up against the safe";
    EXPECT_FALSE(safe);
    EXPECT_TRUE(Find("Safe L Open").activeSelf()) << "the safe lies open";
}

TEST_F(BonusLevelTest, TheFallingLevelEndsOnceItsLastCivilianIsCaught) {
    StartLevel(false);
    StepSeconds(0.1f);
    const std::vector<PeopleFall*> drifting = Civilians();
    ASSERT_EQ(drifting.size(), 5u);
    for (const PeopleFall* civilian : drifting)
        EXPECT_TRUE(civilian->falling && civilian->hold);
    const int before = Coins();
    // Caught in the order they rise into view.
    std::vector<Handle<PeopleFall>> order(drifting.begin(), drifting.end());
    // They drift upwards, so the highest reaches the catching height first. The list holds Handles
    // because a civilian may be destroyed while later ones are still waiting for their turn.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a->transform().position().y > b->transform().position().y;
    });
    int caught = 0;
    for (const Handle<PeopleFall>& civilian : order) {
        // Testing the handle in the condition ends the wait if the civilian is destroyed on its
        // way up; the assertion below then reports which one.
        while (civilian && civilian->transform().position().y < -1.0f)
            engine.Step();
        ASSERT_TRUE(civilian) << "civilian " << caught;
        CatchWhenCatchable(*civilian);
        StepSeconds(0.6f);
        ASSERT_TRUE(!civilian || civilian->saved) << "civilian " << caught;
        ++caught;
        // The exact balance is checked after the first four catches, for example before + 2 *
        // kReward after the second. The fifth also brings the win, whose own coins make just a
        // lower bound possible.
        if (caught < 5) {
            EXPECT_FALSE(Won()) << "after " << caught;
            EXPECT_EQ(Coins(), before + caught * PeopleFall::kReward) << "after " << caught;
        }
    }
    EXPECT_TRUE(Won());
    // The win panel pays the level's own coins on top.
    EXPECT_GE(Coins(), before + 5 * PeopleFall::kReward);
}

TEST_F(BonusLevelTest, ADriftingCivilianThatGetsAwayEndsTheLevelWithTheCoinsSoFar) {
    StartLevel(false);
    // Nobody is tapped here. One of the five leaves the screen within 3.6 s, and that alone ends
    // the level while four are still in the scene.
    StepSeconds(3.6f);
    EXPECT_TRUE(Won()) << "the first rose above the top";
    EXPECT_EQ(Civilians().size(), 4u) << "and is gone";
}

}  // namespace
