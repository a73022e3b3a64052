#include <gtest/gtest.h>

#include "app/GameRun.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "support/WorldScenes.h"

namespace {

using engine::LayerMask;
using engine::Physics;

// The shared start-up on a headless engine, on the game's own content: the first world opens
// and what its scene authors for physics is live.
class GameStartTest : public testing_support::EngineFixture {
  protected:
    void Start(const std::string& scene) {
        app::GameRun run;
        run.headless = true;
        run.contentDir = CONTENT_DIR;
        run.dataDir = data.path().string();
        run.scene = scene;
        ASSERT_TRUE(app::StartGame(engine, run));
        engine.Run(2);
    }

    const testing_support::TempFolder data;
};

TEST_F(GameStartTest, TheWorldsCollidersAreInThePhysicsWorld) {
    Start("World1V1");
    const engine::Camera* camera = engine::Camera::Main(engine);
    ASSERT_NE(camera, nullptr);
    const glm::vec3 eye = camera->transform().position();
    const engine::GameObject* enemy = scene().Find("Level 1/Enemies 1/Enemy");
    ASSERT_TRUE(enemy && enemy->activeInHierarchy());

    // The camera sees the first enemy's body on the enemies' layer, and the street below it.
    const glm::vec3 chest = enemy->transform().position() + glm::vec3(0, 1.2f, 0);
    engine::RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(eye, chest - eye, hit, 100.0f, LayerMask::Of(16)));
    EXPECT_TRUE(hit.transform()->gameObject().IsChildOf(*enemy));
    ASSERT_TRUE(Physics::Raycast(eye, {0, -1, 0}, hit, 10.0f));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f) << "the street's top";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
