#include <gtest/gtest.h>

#include <vector>

#include <glm/vec2.hpp>

#include "enemies/Enemy.h"
#include "hero/AimCue.h"
#include "hero/Player.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "support/CaseName.h"
#include "support/PlayedWorld.h"
#include "webs/HeldRope.h"
#include "webs/HookRope.h"

namespace {

using engine::GameObject;
using game::AimCue;
using game::Enemy;
using game::HeldRope;
using game::HookRope;
using game::Player;

// World 1's first ordinary level: three enemies wait at the first stop. The pointer hovers (a
// mouse) or presses before the shot; the cue must mark what the shot then takes.
class AimCueTest : public testing_support::PlayedWorldFixture {
  protected:
    Player& StartLevel() {
        Player& player = Open("World1V1", {"Level=1"}, {"FTUE=0"});
        group = player.enemies.at(0)->GetComponentsInChildren<Enemy>();
        cue = player.GetComponent<AimCue>();
        return player;
    }
    glm::vec2 ScreenOf(const glm::vec3& world) {
        const glm::vec3 screen = engine::Camera::Main(engine)->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    glm::vec2 HipsOnScreen(int enemy) {
        return ScreenOf(group.at(enemy)->gameObject().Find("GFX/hips")->transform().position());
    }
    void Hover(glm::vec2 at) {
        engine.pointer().Move(at);
        engine.Step();
    }
    const Enemy* EnemyOf(const GameObject* part) {
        for (const GameObject* at = part; at; at = at->parent())
            if (const Enemy* enemy = at->GetComponent<Enemy>()) return enemy;
        return nullptr;
    }

    std::vector<Enemy*> group;
    AimCue* cue = nullptr;
};

struct NearCase {
    const char* name;
    glm::vec2 offset;  // pixels from the left enemy's hips on screen
};

class AimCueNearTest : public AimCueTest, public ::testing::WithParamInterface<NearCase> {};

// The forgiving aim takes a body part near the finger, not only under it; the cue shows the part
// the shot then webs.
TEST_P(AimCueNearTest, TheCueMarksThePartTheShotTakes) {
    Player& player = StartLevel();
    ASSERT_TRUE(cue);
    const glm::vec2 at = HipsOnScreen(0) + GetParam().offset;
    Hover(at);
    const GameObject* marked = cue->marked();
    ASSERT_TRUE(marked) << "a hovering pointer shows the cue";
    EXPECT_FALSE(cue->marksTie());
    EXPECT_EQ(EnemyOf(marked), group[0]);
    Tap(at);
    ASSERT_TRUE(player._hookRope);
    EXPECT_EQ(player._hookRope->HittedObject_FirstShoot.Get(), marked);
    EXPECT_FALSE(cue->marked()) << "no cue while the rope is on its way";
}

INSTANTIATE_TEST_SUITE_P(Offsets, AimCueNearTest,
                         ::testing::Values(NearCase{"OnTheHips", {0, 0}},
                                           NearCase{"BesideTheHips", {12, 6}},
                                           NearCase{"BelowTheHips", {0, -14}}),
                         testing_support::CaseName());

TEST_F(AimCueTest, AStillMouseLetsTheCueGoAndEmptySkyShowsNone) {
    StartLevel();
    Hover(HipsOnScreen(0));
    ASSERT_TRUE(cue->marked());
    StepSeconds(cue->hoverSeconds + 0.1f);
    EXPECT_FALSE(cue->marked()) << "a pointer that has not moved for a while shows nothing";
    Hover({270, 940});  // the sky above the street
    EXPECT_FALSE(cue->marked());
}

// Hooked, the rope glows and knots its held end, and the cue marks where the next press ties it;
// the press that ties ends the held look.
TEST_F(AimCueTest, AHeldRopeShowsItWaitsAndTheTieEndsIt) {
    Player& player = StartLevel();
    Tap(HipsOnScreen(0));
    StepSeconds(0.4f);
    ASSERT_TRUE(player._hookRope);
    HookRope& rope = *player._hookRope;
    const engine::Handle<HookRope> kept = &rope;
    HeldRope* held = rope.GetComponent<HeldRope>();
    engine::LineRenderer* line = rope.GetComponent<engine::LineRenderer>();
    ASSERT_TRUE(held && line);
    const engine::Color white = engine::Color{};
    EXPECT_TRUE(held->holding());
    EXPECT_NE(line->endColor, white) << "the held end glows";
    const GameObject* knot = rope.gameObject().Find("Held Knot");
    ASSERT_TRUE(knot);
    EXPECT_TRUE(knot->activeSelf()) << "a knot marks the held end";

    const glm::vec2 other = HipsOnScreen(2);
    Hover(other);
    ASSERT_TRUE(cue->marked());
    EXPECT_TRUE(cue->marksTie());
    EXPECT_EQ(EnemyOf(cue->marked()), group[2]);

    Tap(other);
    StepSeconds(0.1f);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(held->holding());
    EXPECT_EQ(line->endColor, white) << "the tie gives the rope its own look back";
    EXPECT_FALSE(knot->activeSelf());
    EXPECT_FALSE(cue->marksTie());
}

}  // namespace
