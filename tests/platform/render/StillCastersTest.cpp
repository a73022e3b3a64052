/*
 * Checks when the kept shadow map of unmoving casters must be drawn again. Calls of Update stand
 * in for frames: casters become still after enough unchanged frames, and a redraw is asked for
 * when that set or what it shows changes. Settle brings both boxes to the still state, from which
 * tests make one change and look at the next Update.
 */
#include "platform/render/StillCasters.h"

#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

// Two boxes casting shadows; frames are counted by calls of Update.
class StillCastersTest : public testing_support::EngineFixture {
  protected:
    StillCastersTest() : wall(AddBox()), crate(AddBox()) {}

    engine::MeshRenderer& AddBox() {
        auto& renderer = Create("Box").AddComponent<engine::MeshRenderer>();
        renderer.SetPrimitive(engine::PrimitiveType::Box);
        renderers.push_back(&renderer);
        return renderer;
    }
    // Whether any of `frames` frames asked for the kept map to be drawn.
    bool AnyRedraw(int frames) {
        bool redraw = false;
        // Update is the left operand of ||, so it runs in each frame even after a redraw has been
        // seen; swapped, the remaining frames would not be counted.
        for (int i = 0; i < frames; ++i)
            redraw = casters.Update(renderers, light) || redraw;
        return redraw;
    }
    void Settle() {
        AnyRedraw(engine::StillCasters::kSettleFrames + 1);
        ASSERT_TRUE(casters.IsStill(wall) && casters.IsStill(crate));
        ASSERT_FALSE(AnyRedraw(3)) << "nothing changed";
    }

    std::vector<engine::MeshRenderer*> renderers;  // before the boxes that join it
    engine::MeshRenderer& wall;
    engine::MeshRenderer& crate;
    glm::mat4 light{1.0f};
    engine::StillCasters casters;
};

TEST_F(StillCastersTest, CastersSettleIntoTheKeptMapWhichIsDrawnOnceTheyHave) {
    EXPECT_TRUE(casters.Update(renderers, light)) << "the first frame draws the map";
    EXPECT_FALSE(casters.IsStill(wall)) << "not yet known to stand still";
    // With the Update above, this makes kSettleFrames - 1 calls, still too few to settle.
    EXPECT_FALSE(AnyRedraw(engine::StillCasters::kSettleFrames - 2));
    EXPECT_TRUE(AnyRedraw(2)) << "both settle";
    EXPECT_TRUE(casters.IsStill(wall));
    EXPECT_FALSE(AnyRedraw(5));
}

TEST_F(StillCastersTest, AKeptCasterThatMovesLeavesTheMapAndTheMapIsRedrawn) {
    Settle();
    crate.transform().SetPosition({0, 1, 0});
    EXPECT_TRUE(casters.Update(renderers, light));
    EXPECT_FALSE(casters.IsStill(crate));
    EXPECT_TRUE(casters.IsStill(wall));
    // Moving every frame, it stays out, and the map stands.
    for (int frame = 2; frame < 30; ++frame) {
        // Heights start at 2 because the crate already stands at 1, so each frame really moves it.
        crate.transform().SetPosition({0, float(frame), 0});
        EXPECT_FALSE(casters.Update(renderers, light)) << "frame " << frame;
    }
}

// Every other change of what the kept map shows draws it again.
TEST_F(StillCastersTest, TheMapIsRedrawnWhenWhatItShowsChanges) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"the light turns", [&] { light[3].x += 1.0f; }},
        {"a caster goes", [&] { renderers.pop_back(); }},
        {"a caster stops casting", [&] { wall.castShadows = false; }},
        {"a caster's mesh changes", [&] { wall.SetPrimitive(engine::PrimitiveType::Sphere); }},
    };
    for (const auto& [change, apply] : changes) {
        Settle();
        apply();
        EXPECT_TRUE(casters.Update(renderers, light)) << change;
        // Undo the change, so the next Settle starts from two casting boxes. The light stays
        // shifted, which does not matter: a new but constant light settles too.
        wall.castShadows = true;
        wall.SetPrimitive(engine::PrimitiveType::Box);
        renderers = {&wall, &crate};
    }
}

}  // namespace
