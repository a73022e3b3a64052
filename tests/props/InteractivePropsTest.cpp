/*
 * Tests bonus level props one at a time in a small scene built by hand, mostly by touching them
 * with a moving body, calling their handlers directly or letting time pass. Enter comes first in
 * each test: it sets up the camera, the world number and the bonus flag that the props react to.
 * Props are then created and wired, and the engine is stepped so that they act. Results are read
 * from component state, from Handles that turn false once their object is destroyed, and from the
 * captured log lines, which also show how often something happened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "enemies/EnemyFixture.h"
#include "meta/Skin.h"
#include "people/PeopleFall.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "props/Building.h"
#include "props/ButtonHandler.h"
#include "props/CageHandler.h"
#include "props/Disperse.h"
#include "props/FallingManager.h"
#include "props/GateHandler.h"
#include "props/GlassBoxHandler.h"
#include "props/LeverHandler.h"
#include "props/Windows.h"
#include "props/WindowsParts.h"
#include "services/PhysicsLayers.h"
#include "support/CaseName.h"
#include "webs/HookRope.h"

namespace {

using engine::GameObject;
using engine::Handle;

// The props of a bonus level in a stop with no enemies: a running level controller of the world
// the test names, the main camera and the hero.
class InteractivePropsTest : public enemies_test::EnemyFixture {
  protected:
    // The camera, world and bonus flag are set between Build and Start, so that code running at
    // the start already finds them. The field of view of 70 is the baseline for the zoom checks:
    // the button's hint in world 6 brings it to 50, the glass box in world 4 to 60.
    void Enter(int world, bool bonus = true) {
        Build({});
        camera = &Create("Main Camera").AddComponent<engine::Camera>();
        camera->gameObject().SetTag("MainCamera");
        camera->fieldOfView = 70.0f;
        game::GameManager& manager = *game::GameManager::Instance;
        manager.world = world;
        manager.bonus = bonus;
        Start();
    }
    // A body tagged `tag` on `layer`, moved from `from` to `to` over half a second.
    void Sweep(const std::string& tag, int layer, glm::vec3 from, glm::vec3 to) {
        GameObject& mover = Create("Mover");
        mover.SetTag(tag);
        mover.SetLayer(layer);
        mover.transform().SetPosition(from);
        mover.AddComponent<engine::SphereCollider>().radius = 0.2f;
        auto& body = mover.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        // Moving in 30 small steps lets the physics see the body pass through a prop instead of
        // jumping over it. From z = -1 to z = 1 each step is about 0.07, well under the sphere's
        // radius of 0.2, and frame 15 is at z = 0.
        for (int frame = 1; frame <= 30; ++frame) {
            mover.transform().SetPosition(from + (to - from) * (frame / 30.0f));
            engine.Step();
        }
        // The mover is destroyed wherever the path ends, even inside a prop. The extra step lets
        // the world run once without it before the caller checks anything.
        engine.Destroy(mover);
        engine.Step();
    }
    GameObject& Gate(const char* name) {
        GameObject& gate = Create(name);
        gate.AddComponent<game::GateHandler>();
        return gate;
    }
    // Null until Enter has run.
    engine::Camera* camera = nullptr;
};

// A button, a lever and two gates, the door 5 units away.
struct Switchboard {
    game::ButtonHandler* button;
    game::LeverHandler* lever;
    // hint is the object the button shows as its tut. leverBase is the root of the lever template
    // and carries the Animator, while the LeverHandler is searched for from there through its
    // children.
    GameObject *door, *gate1, *gate2, *hint, *leverBase;
};

class SwitchTest : public InteractivePropsTest {
  protected:
    Switchboard Place() {
        Switchboard board{};
        // The button needs a parent, because pressing it lowers the parent and not just the
        // button: the world 6 test expects the base at y = -0.006.
        GameObject& buttonBase = Create("Button Base");
        GameObject& button = Create("Button", &buttonBase);
        button.SetTag("Button");
        board.button = &button.AddComponent<game::ButtonHandler>();
        board.leverBase = scenes.Instantiate(Template("Lever"));
        board.lever = board.leverBase->GetComponentInChildren<game::LeverHandler>();
        board.door = &Create("Door");
        board.door->transform().SetPosition({5.0f, 0.0f, 0.0f});
        board.gate1 = &Gate("Gate 1");
        board.gate2 = &Gate("Gate 2");
        board.hint = &Create("Hint");
        board.hint->SetActive(false);
        board.button->door = board.door;
        board.button->gate1 = board.gate1->GetComponent<game::GateHandler>();
        board.button->gate2 = board.gate2->GetComponent<game::GateHandler>();
        board.button->tut = board.hint;
        // The lever gets the same door and gates as the button, so one set of checks fits
        // whichever of the two is used.
        board.lever->door = board.door;
        board.lever->gate1 = board.button->gate1;
        board.lever->gate2 = board.button->gate2;
        // The first frame runs after the references are set, so the handlers do not start with
        // empty ones.
        engine.Step();
        return board;
    }
    // Rotation about x in degrees; a gate that has not moved reads 0.
    static float GateAngle(const GameObject& gate) { return gate.transform().eulerAngles().x; }
};

TEST_F(SwitchTest, WorldSixsButtonHintsAfterFifteenSecondsAndSwingsBothGatesWhenPressed) {
    Enter(6);
    GameObject& sun = Create("Sun");
    engine::Light& light = sun.AddComponent<engine::Light>();
    light.intensity = 0.3f;
    const Switchboard board = Place();
    board.button->directionalLight = &light;
    // Together with the one step in Place this stops just short of 15 s, at about 14.82 s. The
    // next 0.4 s crosses the limit, so the hint has to appear between the two checks.
    StepSeconds(14.8f);
    EXPECT_FALSE(board.hint->activeSelf());
    StepSeconds(0.4f);
    EXPECT_TRUE(board.hint->activeSelf()) << "left alone for 15 s";
    EXPECT_FLOAT_EQ(camera->fieldOfView, 50.0f);
    board.button->ButtonActivated();
    EXPECT_FALSE(board.hint->activeSelf()) << "pressed, the hint goes";
    // A second press must not add another swing: the gates have to stop at 45 degrees, not go on
    // to 90.
    board.button->ButtonActivated();  // a ball sweeping over it again
    StepSeconds(3.0f);
    EXPECT_NEAR(GateAngle(*board.gate1), 45.0f, 0.5f);
    EXPECT_NEAR(GateAngle(*board.gate2), 45.0f, 0.5f) << "swung once";
    EXPECT_NEAR(board.button->gameObject().parent()->transform().position().y, -0.006f, 1e-5f);
}

// The hero ties the lever to its partner (layer 26), either end first; any other tie leaves it.
TEST_F(SwitchTest, ALeverTiedToItsPartnerIsPulled) {
    Enter(8);
    const Switchboard board = Place();
    GameObject& partner = Create("Partner");
    partner.SetLayer(game::layers::kLeverPartner);
    GameObject& other = Create("Crate");
    engine::GameObject* ropeObject = scenes.Instantiate(Template("HookRope"));
    ASSERT_NE(ropeObject, nullptr);
    game::HookRope& rope = *ropeObject->GetComponent<game::HookRope>();
    game::Player& hero = *game::Player::Instance;
    GameObject& lever = board.lever->gameObject();
    // The hero's arrival handler is called directly with the two tied objects, so no shot has to
    // fly. The crate goes first, because once the partner has pulled the lever, isLeverPressed is
    // already true and could no longer show that a wrong tie is ignored.
    hero.OnSecondShootReachedDst({}, {}, {}, {}, &other, &lever, rope);
    EXPECT_FALSE(board.lever->isLeverPressed) << "tied to a crate";
    hero.OnSecondShootReachedDst({}, {}, {}, {}, &lever, &partner, rope);
    EXPECT_TRUE(board.lever->isLeverPressed);
    EXPECT_TRUE(board.button->gate1->isOpen);
}

// One row of the world table. The last two fields are the state 3 s after the press: gates start
// at 0 degrees and the door at x = 5, so 0 and 5 mean that nothing moved. In world 5 the door ends
// at 2.8, a slide of 2.2 units.
struct SwitchCase {
    std::string name;
    int world;
    bool lever;  // else the button
    bool pressed;
    float gateAngle;
    float doorX;
};

class SwitchWorldTest : public SwitchTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchWorldTest, WhatAButtonOrLeverOpensDependsOnTheWorld) {
    const SwitchCase& switchCase = GetParam();
    Enter(switchCase.world);
    const Switchboard board = Place();
    if (switchCase.lever) {
        board.lever->LeverActivated();
        EXPECT_EQ(board.lever->isLeverPressed, switchCase.pressed);
        // The animator's flag has to agree with the handler's, so a lever that is refused in this
        // world must not play its pull either.
        EXPECT_EQ(board.leverBase->GetComponent<engine::Animator>()->GetBool("lever"),
                  switchCase.pressed);
    } else {
        board.button->ButtonActivated();
        EXPECT_EQ(board.button->isBtnPressed, switchCase.pressed);
    }
    StepSeconds(3.0f);
    EXPECT_NEAR(GateAngle(*board.gate1), switchCase.gateAngle, 0.5f);
    EXPECT_NEAR(board.door->transform().position().x, switchCase.doorX, 0.01f);
}

// World 6 is the uneven one: its lever does nothing, while its button does work and has its own
// test above, since it swings the gates to 45 degrees and not to 55 as in world 8.
INSTANTIATE_TEST_SUITE_P(
    Props, SwitchWorldTest,
    ::testing::Values(SwitchCase{"WorldFiveButtonSlidesTheDoor", 5, false, true, 0.0f, 2.8f},
                      SwitchCase{"WorldFiveLeverSlidesTheDoor", 5, true, true, 0.0f, 2.8f},
                      SwitchCase{"WorldEightButtonSwingsTheGates", 8, false, true, 55.0f, 5.0f},
                      SwitchCase{"WorldEightLeverSwingsTheGates", 8, true, true, 55.0f, 5.0f},
                      SwitchCase{"WorldSixLeverDoesNothing", 6, true, false, 0.0f, 5.0f},
                      SwitchCase{"WorldOneButtonDoesNothing", 1, false, false, 0.0f, 5.0f},
                      SwitchCase{"WorldOneLeverDoesNothing", 1, true, false, 0.0f, 5.0f},
                      SwitchCase{"WorldSevenButtonDoesNothing", 7, false, false, 0.0f, 5.0f}),
    testing_support::CaseName{});

struct WindowCase {
    std::string name;
    std::string tag;
    int layer;
    float touchedAt;  // seconds after the window appeared
    bool shatters;
};

class WindowTest : public InteractivePropsTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowTest, AWindowShattersOnceArmed) {
    const WindowCase& windowCase = GetParam();
    Enter(1);
    engine::GameObject* made = scenes.Instantiate(Template("WindowPane"), {0.0f, 1.5f, 0.0f},
                                                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(made, nullptr);
    // A Handle, because the pane destroys itself when it shatters and the check below has to
    // notice that without touching a dead object.
    const Handle<GameObject> window = made;
    engine.Step();
    StepSeconds(windowCase.touchedAt);
    // The sweep takes half a second and crosses the pane midway. Started at 0.2 s it is over by
    // about 0.7 s, inside the pane's first second; started at 1.2 s it comes wholly after it.
    Sweep(windowCase.tag, windowCase.layer, {0.0f, 1.5f, -1.0f}, {0.0f, 1.5f, 1.0f});
    EXPECT_EQ(!window, windowCase.shatters);
    const std::vector<game::WindowsParts*> shards = engine.FindObjectsOfType<game::WindowsParts>();
    EXPECT_EQ(shards.empty(), !windowCase.shatters);
    if (!windowCase.shatters) return;
    for (const game::WindowsParts* shard : shards)
        EXPECT_EQ(shard->gameObject().parent(), nullptr) << "each shard falls on its own";
    StepSeconds(3.1f);
    // The shards are looked up again, because the earlier list holds raw pointers that would
    // dangle if a shard had been destroyed meanwhile. About 3 s after breaking they turn into
    // triggers, and by about 6 s they are gone.
    for (const game::WindowsParts* shard : engine.FindObjectsOfType<game::WindowsParts>())
        EXPECT_TRUE(shard->GetComponent<engine::Collider>()->isTrigger) << "through the ground";
    StepSeconds(3.0f);
    EXPECT_TRUE(engine.FindObjectsOfType<game::WindowsParts>().empty());
}

// The two hero rows differ just in time, and the two untagged rows just in layer: 16 breaks the
// pane, 0 does not.
INSTANTIATE_TEST_SUITE_P(
    Props, WindowTest,
    ::testing::Values(WindowCase{"TheHeroInItsFirstSecondLeavesItWhole", "Player", 3, 0.2f, false},
                      WindowCase{"TheHeroLaterShattersIt", "Player", 3, 1.2f, true},
                      WindowCase{"AnEnemyPartShattersIt", "Untagged", 16, 1.2f, true},
                      WindowCase{"AnythingElseLeavesItWhole", "Untagged", 0, 1.2f, false}),
    testing_support::CaseName{});

TEST_F(InteractivePropsTest, ACageLetsItsContentGoForGoodOnceTheKettlebellIsOut) {
    Enter(1);
    engine::GameObject* made =
        scenes.Instantiate(Template("Cage"), {0.0f, 3.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(made, nullptr);
    const game::CageHandler& cage = *made->GetComponent<game::CageHandler>();
    engine.Step();
    ASSERT_TRUE(cage.rb);
    // This path ends at the cage's centre, where the mover is destroyed. That must not count as
    // the kettlebell leaving, so the content is still held. The next sweep starts inside and moves
    // out, which does release it.
    Sweep("Kettlebell", 0, {0.0f, 3.0f, -2.0f}, {0.0f, 3.0f, 0.0f});
    EXPECT_TRUE(cage.rb->isKinematic) << "held while the kettlebell is in";
    EXPECT_FALSE(cage.flag);
    Sweep("Kettlebell", 0, {0.0f, 3.0f, 0.0f}, {0.0f, 3.0f, 3.0f});
    EXPECT_TRUE(cage.flag);
    EXPECT_FALSE(cage.rb->isKinematic);
    Sweep("Kettlebell", 0, {0.0f, 3.0f, -2.0f}, {0.0f, 3.0f, 0.0f});
    EXPECT_FALSE(cage.rb->isKinematic) << "its coming back changes nothing";
}

TEST_F(InteractivePropsTest, ACageOutsideABonusLevelHoldsNothingAndSaysSoOnce) {
    Enter(1, false);
    engine::GameObject* made =
        scenes.Instantiate(Template("Cage"), {0.0f, 3.0f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(made, nullptr);
    engine.Step();
    // The kettlebell goes in and out again, the pass that frees the content in a bonus level. Here
    // there is no body to free, and the whole run may log the message just once.
    Sweep("Kettlebell", 0, {0.0f, 3.0f, -2.0f}, {0.0f, 3.0f, 3.0f});
    EXPECT_FALSE(made->GetComponent<game::CageHandler>()->rb);
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [](const auto& line) { return line.find("holds no body") != std::string::npos; }),
              1);
}

TEST_F(InteractivePropsTest, AKettlebellBreaksTheGlassBoxOpenOnItsContent) {
    Enter(4);
    engine::GameObject* made = scenes.Instantiate(Template("BonusGlassBox"), {0.0f, 1.0f, 0.0f},
                                                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(made, nullptr);
    const Handle<GameObject> box = made;
    // The content is taken before the box breaks, since it can't be reached through the box
    // afterwards. It has to outlive the box, active and without a parent.
    const Handle<GameObject> content = made->child(0);
    engine.Step();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f) << "world 4's bonus level";
    Sweep("Untagged", 0, {-2.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    EXPECT_TRUE(box) << "only a kettlebell breaks it";
    Sweep("Kettlebell", 0, {-2.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    EXPECT_FALSE(box);
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->activeSelf());
    EXPECT_EQ(content->parent(), nullptr);
    EXPECT_TRUE(content->GetComponent<game::Skin>()->chest);
}

TEST_F(InteractivePropsTest, FacadesScrollUpAndTheTopOneGoesBackToTheBottom) {
    Enter(1);
    GameObject& street = Create("Facades");
    game::Building& building = street.AddComponent<game::Building>();
    for (int i = 0; i < 3; ++i) {
        GameObject& facade = Create("Facade " + std::to_string(i));
        facade.transform().SetPosition({0.0f, 6.0f - 12.0f * i, 10.0f});
        building.buildings.emplace_back(&facade);
    }
    // The facades start at y = 6, -6 and -18. After 1 s at speed 6 the first is at 12. After 2.1 s
    // it would be at 18.6, but is expected at -17.4, lower by 36 or three heights, while the
    // second has simply risen to 6.6.
    building.buildingHeight = 12.0f;
    building.speed = 6.0f;
    StepSeconds(1.0f);
    EXPECT_NEAR(building.buildings[0]->transform().position().y, 12.0f, 0.2f);
    StepSeconds(1.1f);
    EXPECT_NEAR(building.buildings[0]->transform().position().y, -18.0f + 0.6f, 0.3f)
        << "past the top, back where the lowest started";
    EXPECT_NEAR(building.buildings[1]->transform().position().y, 6.0f + 0.6f, 0.3f);
}

TEST_F(InteractivePropsTest, FacadesWithNoneListedSaySoAndStandStill) {
    Enter(1);
    Create("Facades").AddComponent<game::Building>();
    StepSeconds(0.1f);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.find("no façades") != std::string::npos;
    }));
}

TEST_F(InteractivePropsTest, PiecesScatterAwayFromTheirCentre) {
    Enter(1);
    GameObject& centre = Create("Pieces");
    centre.transform().SetPosition({0.0f, 5.0f, 0.0f});
    GameObject& piece = Create("Piece", &centre);
    // The piece is 1 unit to the right of its parent, so a push away from the centre shows up as
    // positive x velocity. Gravity is off so that it does not fall meanwhile.
    piece.transform().SetPosition({1.0f, 5.0f, 0.0f});
    piece.AddComponent<engine::Rigidbody>().useGravity = false;
    piece.AddComponent<engine::SphereCollider>().radius = 0.1f;
    piece.AddComponent<game::Disperse>();
    StepSeconds(0.1f);
    EXPECT_GT(piece.GetComponent<engine::Rigidbody>()->velocity.x, 1.0f);
}

// The manager of the burning building: a civilian falls every 2 s, keys and one pickup drop.
class FallingManagerTest : public InteractivePropsTest {
  protected:
    // The civilians become children of the root before the manager is added, as it takes them from
    // there. Its drop point and templates are set before the caller's first step, so it never runs
    // a frame without them.
    game::FallingManager& Place(int civilians) {
        GameObject& root = Create("Falling Manager");
        for (int i = 0; i < civilians; ++i)
            scenes.Instantiate(Template("Civilian"), {2.0f * i, 4.0f, 0.0f},
                               glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &root);
        game::FallingManager& manager = root.AddComponent<game::FallingManager>();
        GameObject& drop = Create("Drop Point");
        drop.transform().SetPosition({0.0f, 30.0f, 0.0f});
        manager.dropPoint = &drop;
        manager.key = Template("Key");
        manager.skin = Template("Chest");
        return manager;
    }
    // Keys and chests both carry a Skin; its key flag tells them apart. Pass true to count keys,
    // false to count the other pickups still in the scene.
    int Pickups(bool key) const {
        int count = 0;
        for (const game::Skin* pickup : engine.FindObjectsOfType<game::Skin>())
            count += pickup->key == key;
        return count;
    }
    // Counts log lines instead of reading a state, so a win sent twice would show up as 2.
    int Wins() const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const auto& line) {
            return line.find("Send win event") != std::string::npos;
        }));
    }
};

TEST_F(FallingManagerTest, ACivilianFallsEveryTwoSecondsWhileThreeKeysAndOnePickupDrop) {
    Enter(1);
    game::FallingManager& manager = Place(3);
    engine.Step();
    const std::vector<game::PeopleFall*> civilians = engine.FindObjectsOfType<game::PeopleFall>();
    // Recounts at each call. hold stays set after a civilian has been let go, so the number adds
    // up: 1 after 1.1 s, 2 after 3.1 s.
    const auto falling = [&] {
        return std::count_if(civilians.begin(), civilians.end(),
                             [](const game::PeopleFall* civilian) { return civilian->hold; });
    };
    StepSeconds(1.1f);
    EXPECT_EQ(falling(), 1);
    StepSeconds(2.0f);
    EXPECT_EQ(falling(), 2);
    EXPECT_EQ(Pickups(true), 0);
    StepSeconds(1.0f);
    EXPECT_EQ(Pickups(true), 1) << "the first key at 4 s";
    StepSeconds(3.8f);
    EXPECT_EQ(Pickups(false), 0) << "before 8 s";
    EXPECT_EQ(Wins(), 0);
    StepSeconds(1.3f);
    EXPECT_EQ(Pickups(false), 1) << "at 8 or 9 s";
    EXPECT_EQ(Wins(), 1) << "a second after the third fell and its turn came";
    // A long run after the win, to show that the limits hold: keys stop at kMaxKeys, no second
    // pickup drops and the win is not sent again.
    StepSeconds(30.0f);
    EXPECT_EQ(Pickups(true), game::FallingManager::kMaxKeys);
    EXPECT_EQ(Pickups(false), 1);
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(manager._fall, 3);
}

TEST_F(FallingManagerTest, AChildThatIsNoCivilianIsSkippedWithOneWarning) {
    Enter(1);
    game::FallingManager& manager = Place(1);
    // These two children have no PeopleFall. Both are passed over, yet the log may hold one
    // warning, and the level still has to end within 8.5 s.
    Create("Place 2", &manager.gameObject());
    Create("Place 3", &manager.gameObject());
    StepSeconds(8.5f);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& line) {
                                return line.find("without a civilian") != std::string::npos;
                            }),
              1);
    EXPECT_EQ(Wins(), 1);
}

TEST_F(FallingManagerTest, InTheFallingModeTheLevelEndsOnceTheRemainingCiviliansAreSaved) {
    Enter(1);
    GameObject& wall = Create("Wall");
    wall.transform().SetPosition({0.0f, 0.0f, 3.0f});
    wall.AddComponent<engine::BoxCollider>().size = {30.0f, 60.0f, 1.0f};
    GameObject& points = Create("People Points");
    for (int i = 0; i < 3; ++i)
        Create("Point", &points).transform().SetPosition({2.0f * i - 2.0f, -6.0f, 0.0f});
    GameObject& root = Create("Falling Manager");
    game::FallingManager& manager = root.AddComponent<game::FallingManager>();
    manager.falling = true;
    // A single template serves all three points, so the manager is expected to make three
    // civilians from it.
    manager.people = {Template("Civilian")};
    manager.peoplePoints = &points;
    manager.mask = engine::LayerMask::Of(0);
    StepSeconds(0.5f);
    ASSERT_EQ(manager.girls.size(), 3u);
    // A civilian destroyed without being saved no longer counts as remaining. With the second
    // saved, the third alone keeps the level open, and saving it ends the level.
    engine.Destroy(manager.girls[0]->gameObject());  // gone uncaught
    manager.girls[1]->Get(true);
    StepSeconds(0.1f);
    EXPECT_EQ(Wins(), 0) << "one is still drifting";
    manager.girls[2]->Get(true);
    StepSeconds(0.5f);
    EXPECT_EQ(Wins(), 1) << "once, though every frame finds them all saved";
}

}  // namespace
