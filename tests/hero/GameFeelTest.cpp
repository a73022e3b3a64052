#include "hero/GameFeel.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/KeyValueStore.h"
#include "support/EngineFixture.h"

namespace {

using game::GameFeel;

engine::EngineConfig Watched(bool headless) {
    engine::EngineConfig config;
    config.headless = headless;
    return config;
}

// The feel of hits in a game someone watches (not headless), on the fixed 1/60 s clock, with a
// main camera and a struck part to flash.
class GameFeelTest : public testing_support::EngineFixture {
  protected:
    GameFeelTest() : EngineFixture(Watched(false)) {
        engine::GameObject& eye = Create("Main Camera");
        eye.SetTag("MainCamera");
        camera = &eye.AddComponent<engine::Camera>();
        feel = &Create("Player").AddComponent<GameFeel>();
        part = &Create("head");
        auto& renderer = part->AddComponent<engine::MeshRenderer>();
        renderer.SetPrimitive(engine::PrimitiveType::Sphere);
        renderer.SetMaterial(std::make_shared<engine::Material>(engine::Color{1, 0.8f, 0.6f, 1}));
        engine.Step();
    }

    float Scale() { return engine.time().timeScale(); }
    engine::Color Glow() {
        return part->GetComponent<engine::MeshRenderer>()->materials().front()->GetColor(
            engine::Material::kEmissionColor);
    }

    engine::Camera* camera = nullptr;
    GameFeel* feel = nullptr;
    engine::GameObject* part = nullptr;
};

TEST_F(GameFeelTest, AKillStopsTheGameBrieflyAndTheLastEnemySlowsItLonger) {
    struct Case {
        const char* name;
        bool last;
        float scale;
        int framesHeld;  // at 1/60 s of real time a frame
    };
    for (const Case& c :
         {Case{"a kill", false, 0.02f, 4}, Case{"the last enemy", true, 0.3f, 71}}) {
        SCOPED_TRACE(c.name);
        feel->Kill(c.last);
        EXPECT_FLOAT_EQ(Scale(), c.scale);
        engine.Run(c.framesHeld);
        EXPECT_FLOAT_EQ(Scale(), c.scale) << "held for its time";
        engine.Run(2);
        EXPECT_FLOAT_EQ(Scale(), 1.0f) << "handed back";
    }
}

TEST_F(GameFeelTest, WithReducedMotionTheLastEnemyFallsWithoutSlowMotion) {
    engine.store().SetInt(std::string(GameFeel::kReducedMotionKey), 1);
    feel->Kill(true);
    EXPECT_FLOAT_EQ(Scale(), 0.02f) << "the blink of any kill";
    engine.Run(6);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// The pause stops the game while a hit-stop runs: the hit-stop's end leaves it paused.
TEST_F(GameFeelTest, ATimeScaleSetMeanwhileIsKept) {
    feel->Kill(false);
    engine.time().SetTimeScale(0.0f);
    engine.Run(10);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    feel->Kill(false);  // and a kill while paused does not unpause
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(GameFeelTest, ABlastShakesTheViewUnlessMotionIsReduced) {
    feel->Shake(0.1f, 0.3f);
    engine.Run(3);
    EXPECT_GT(glm::length(camera->viewOffset), 0.001f);
    EXPECT_EQ(camera->transform().position(), glm::vec3(0.0f)) << "the camera itself stays";
    engine.Run(20);
    EXPECT_EQ(camera->viewOffset, glm::vec3(0.0f)) << "over after its time";

    engine.store().SetInt(std::string(GameFeel::kReducedMotionKey), 1);
    feel->Shake(0.1f, 0.3f);
    for (int frame = 0; frame < 20; ++frame) {
        engine.Step();
        ASSERT_EQ(camera->viewOffset, glm::vec3(0.0f)) << "frame " << frame;
    }
}

TEST_F(GameFeelTest, TheStruckPartFlashesAndGoesBack) {
    const engine::Color own = Glow();
    feel->Flash(*part);
    feel->Flash(*part);  // struck twice: it still goes back to its own glow, not the flash's
    EXPECT_EQ(Glow(), feel->flashColor);
    engine.Run(6);
    EXPECT_EQ(Glow(), own);
}

// Headless runs (the bot, the tests of the rules) keep the game's own time.
class GameFeelHeadlessTest : public testing_support::EngineFixture {};

TEST_F(GameFeelHeadlessTest, TimeRunsAsItIs) {
    GameFeel& feel = Create("Player").AddComponent<GameFeel>();
    engine.Step();
    feel.Kill(true);
    feel.Kill(false);
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
}

}  // namespace
