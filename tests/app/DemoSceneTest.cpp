#include "app/DemoScene.h"

#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace {

// The demo's replay button, clicked by screen point: a click on it bursts the sparks again, a
// tap beside it only bursts the tap sparks.
class DemoSceneTest : public testing_support::EngineFixture {
  protected:
    DemoSceneTest() { app::BuildDemoScene(engine); }

    int Sparks() {
        return scene().Find("Sparks")->GetComponent<engine::ParticleSystem>()->particleCount();
    }
    void Tap(glm::vec2 point) {
        engine.pointer().Press(point);
        engine.Step();
        engine.pointer().Release(point);
        engine.Step();
    }
};

TEST_F(DemoSceneTest, TheReplayButtonBurstsTheSparksAgain) {
    // Half a second in: the cycle's burst is out and none of it has died yet.
    engine.Run(30);
    const engine::Rect replay =
        scene().Find("Canvas/Replay")->GetComponent<engine::RectTransform>()->screenRect();
    const struct {
        const char* where;
        glm::vec2 point;
        int burst;
    } cases[] = {
        {"on the button", replay.center(), 60},
        {"beside it", {replay.max.x + 5, replay.center().y}, 0},
    };
    for (const auto& tap : cases) {
        const int before = Sparks();
        Tap(tap.point);
        EXPECT_EQ(Sparks() - before, tap.burst) << tap.where;
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
