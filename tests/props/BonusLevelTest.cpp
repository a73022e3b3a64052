/*
 * Plays the bonus level through the real start-up and pointer taps, then checks its two outcomes:
 * the win after the last fire, and a safe blown open by a barrel. Progress is made by stepping
 * game time, so the waits are tied to the level's own timing.
 */
#include <gtest/gtest.h>

#include "hero/Player.h"
#include "platform/core/GameObject.h"
#include "support/PlayedWorld.h"
#include "ui/UI.h"

namespace {

using engine::GameObject;
using engine::Handle;

// World 1's bonus level (level 5): fires break out along a building one after another, and two
// barrels stand before two safes.
class BonusLevelTest : public testing_support::PlayedWorldFixture {
  protected:
    void StartLevel() { Open("World1V1", {"Level=5"}); }
    bool Won() const { return game::UI::Instance->winPanel->activeSelf(); }
    // Dereferences without a check, so the object must exist; where it may be gone, the tests ask
    // engine.Find directly.
    GameObject& Find(const char* name) const { return *engine.Find(name); }
};

TEST_F(BonusLevelTest, IsWonOnceEveryFireHasFlaredUp) {
    StartLevel();
    const GameObject& fires = Find("Fires");
    StepSeconds(6.5f);
    int lit = 0;
    for (const auto& fire : fires.children())
        lit += fire->activeSelf();
    // With the first fire lit near the start, those about 2, 4 and 6 s later make four by 6.5 s.
    EXPECT_EQ(lit, 4) << "a fire every 2 s";
    StepSeconds(6.0f);
    EXPECT_FALSE(Won());
    StepSeconds(2.5f);
    EXPECT_TRUE(Won()) << "six fires, then the end";
}

TEST_F(BonusLevelTest, ABarrelTiedToASafeBlowsItOpen) {
    StartLevel();
    // Handles turn false when their object is destroyed, which is what the checks below read;
    // plain references would dangle.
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
    EXPECT_TRUE(engine.Find("Safe R")) << "the other safe is left alone";
}

}  // namespace
