/*
 * Follows an object of the game's content from the street into the hero's hand and on to its end:
 * thrown at an enemy, dropped, or broken. Place creates the object and a tap at it sends a hook
 * rope that pulls it in; the hero keeps it in _objectHold and sets _getIt when it has arrived.
 * Handles taken beforehand tell whether the object still exists afterwards. A barrel takes another
 * course and blows up where it stands.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "enemies/EnemiesParent.h"
#include "enemies/Enemy.h"
#include "hero/Player.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneManager.h"
#include "props/MyObject.h"
#include "remote/ABTestHandler.h"
#include "support/PlayedWorld.h"
#include "webs/HookRope.h"

namespace {

using engine::GameObject;
using engine::Handle;
using game::Enemy;
using game::MyObject;
using game::Player;

// World 1's first level (one enemy at its first stop, 8.5 units ahead), with an object of the
// game's content placed on the street beside the hero.
class GrabThrowTest : public testing_support::PlayedWorldFixture {
  protected:
    Player& StartLevel() { return Open("World1V1"); }
    // The default place is about 4.5 units from the hero, well within its reach of 10. The frame
    // at the end lets the new object set itself up before a tap looks for it.
    MyObject& Place(const std::string& name, const glm::vec3& at = {1.5f, 0.22f, 7.5f}) {
        engine::SceneManager& scenes = *engine.GetSystem<engine::SceneManager>();
        std::string error;
        const engine::TemplateRef source(name, scenes.content().Template(name, error));
        GameObject* object = scenes.Instantiate(source, at, glm::quat(1, 0, 0, 0));
        EXPECT_NE(object, nullptr) << error;
        engine.Step();
        return *object->GetComponent<MyObject>();
    }
    Enemy& FirstEnemy(const Player& player) {
        return *player.enemies.at(0)->GetComponentInChildren<Enemy>();
    }
    // The head is a body part of the enemy, so a tap there makes the throw one that kills.
    glm::vec3 HeadOf(const Enemy& enemy) {
        return enemy.gameObject().Find("GFX/head")->transform().position();
    }
    // A tap at the object: its rope reaches it and it flies into the hand.
    void Grab(MyObject& object) {
        TapAt(object.transform().position());
        // One second covers both the rope's way out and the object's flight back from the default
        // place.
        StepSeconds(1.0f);
    }
};

TEST_F(GrabThrowTest, AnObjectPulledIntoTheHandAndThrownAtAnEnemyKillsIt) {
    Player& player = StartLevel();
    MyObject& crate = Place("Crate");
    // The reference to the crate must not be used after it breaks; the handle can still be asked.
    const Handle<GameObject> object = &crate.gameObject();
    Grab(crate);
    ASSERT_TRUE(player._getIt) << "the object reached the hand";
    EXPECT_EQ(player._objectHold.Get(), &crate);
    EXPECT_LT(glm::distance(crate.transform().position(), player.holdPoint->transform().position()),
              0.05f);
    EXPECT_TRUE(crate.randomRotate) << "it tumbles in the hand";

    Enemy& enemy = FirstEnemy(player);
    TapAt(HeadOf(enemy));
    EXPECT_TRUE(crate.killEnemy) << "the throw aims at a body part";
    // Stays short of the half second the hands take, so the crate has not left them. The further
    // second covers the throw and its flight.
    StepSeconds(0.4f);
    EXPECT_FALSE(crate.drope) << "the hands throw after half a second";
    StepSeconds(1.0f);
    EXPECT_TRUE(enemy.killed);
    EXPECT_FALSE(object) << "it broke on the enemy";
    EXPECT_FALSE(player._objectHold);
    EXPECT_FALSE(player._hookRope) << "the rope that pulled it is gone with it";
}

struct EarlyPressCase {
    const char* name;
    // Both the switch to set and the result to expect. With it the early press is kept in
    // throwAimResult and carried out on arrival; without it the press does nothing and the crate
    // ends in the hand.
    bool aimWhileFlying;
};

class EarlyPressTest : public GrabThrowTest,
                       public ::testing::WithParamInterface<EarlyPressCase> {};

TEST_P(EarlyPressTest, APressWhileTheObjectFliesInThrowsOnArrivalOnlyUnderTheVariant) {
    Player& player = StartLevel();
    game::ABTestHandler::Instance->isNewObjectInteractionVariantEnabled = GetParam().aimWhileFlying;
    // About 8 units from the hero, still within reach but far enough that the crate is in the air
    // when the second tap comes.
    MyObject& crate = Place("Crate", {2.5f, 0.22f, 11.0f});
    TapAt(crate.transform().position());
    // Waits on state, not on time: hold is set when the rope reaches the crate and _getIt only
    // when the crate reaches the hand, so the next tap falls between the two.
    while (!player.hold)  // the rope reaches it
        engine.Step();
    ASSERT_FALSE(player._getIt) << "still flying in";
    Enemy& enemy = FirstEnemy(player);
    TapAt(HeadOf(enemy));
    EXPECT_EQ(player.throwAimResult.has_value(), GetParam().aimWhileFlying);
    StepSeconds(2.0f);
    EXPECT_EQ(enemy.killed, GetParam().aimWhileFlying);
    EXPECT_EQ(player._objectHold.Get() == &crate, !GetParam().aimWhileFlying);
}

INSTANTIATE_TEST_SUITE_P(Variants, EarlyPressTest,
                         ::testing::Values(EarlyPressCase{"Classic", false},
                                           EarlyPressCase{"AimWhileFlying", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GrabThrowTest, AHeldObjectIsDroppedWhenTheHeroMovesOn) {
    Player& player = StartLevel();
    MyObject& crate = Place("Crate");
    const Handle<GameObject> object = &crate.gameObject();
    // The object and its component need separate handles, because a drop removes the component and
    // leaves the object.
    const Handle<MyObject> component = &crate;
    Grab(crate);
    ASSERT_TRUE(player._getIt);
    ASSERT_TRUE(ClearGroup());
    EXPECT_FALSE(player._objectHold);
    StepSeconds(1.0f);
    ASSERT_TRUE(object) << "dropped, not broken";
    EXPECT_FALSE(component) << "it falls as plain physics";
    EXPECT_FALSE(object->GetComponent<engine::Rigidbody>()->isKinematic);
}

TEST_F(GrabThrowTest, DyingBreaksTheHeldObjectWhereItIs) {
    Player& player = StartLevel();
    MyObject& crate = Place("Crate");
    const Handle<GameObject> object = &crate.gameObject();
    Grab(crate);
    ASSERT_TRUE(player._getIt);
    // Copied before the hero dies, as the crate no longer exists when the debris is compared with
    // this place.
    const glm::vec3 held = crate.transform().position();
    player.KillMe();
    EXPECT_FALSE(player._objectHold);
    // The hero lets go at once, but the crate's end is looked for only after two frames.
    engine.Step();
    engine.Step();
    EXPECT_FALSE(object);
    const GameObject* debris = engine.Find("Wood Debris");
    ASSERT_NE(debris, nullptr);
    EXPECT_LT(glm::distance(debris->transform().position(), held), 0.5f);
}

TEST_F(GrabThrowTest, AWebOnABarrelBlowsItUpAmongTheEnemies) {
    Player& player = StartLevel();
    Enemy& enemy = FirstEnemy(player);
    // Placed 1.5 to the enemy's side, near enough for the blast to kill it.
    MyObject& barrel = Place("Barrel", enemy.transform().position() + glm::vec3(1.5f, 0.45f, 0));
    const Handle<GameObject> object = &barrel.gameObject();
    TapAt(barrel.transform().position());
    StepSeconds(0.6f);
    EXPECT_FALSE(object);
    EXPECT_TRUE(enemy.killed);
    EXPECT_FALSE(player._objectHold) << "an explosive object never reaches the hand";
}

}  // namespace
