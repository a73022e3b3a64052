#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "app/AutoPlayBot.h"
#include "hero/Player.h"
#include "platform/physics/Physics.h"
#include "services/PhysicsLayers.h"
#include "support/PlayedWorld.h"

namespace {

using game::Player;

// Each world's boss level played by the bot to its finale: as the hero webs the helicopter, the
// camera looks past it into open sky, with no wall, deck or building behind or around it.
class FinaleFramingTest : public testing_support::PlayedWorldFixture,
                          public ::testing::WithParamInterface<int> {
  protected:
    // The scenery that stands in a line of sight: walls, decks and buildings, which have no body
    // of their own; the sky's far walls, the helicopter and what moves (a crate, a ragdoll) aside.
    static std::string Blocker(const glm::vec3& eye, const glm::vec3& towards) {
        engine::LayerMask solid = engine::Physics::kDefaultRaycastLayers;
        solid.value &= ~(1u << game::layers::kMissOnly);
        engine::RaycastHit hit;
        glm::vec3 from = eye;
        const glm::vec3 direction = glm::normalize(towards - eye);
        for (int step = 0; step < 8; ++step) {
            if (!engine::Physics::Raycast(from, direction, hit, 200.0f, solid,
                                          engine::QueryTriggerInteraction::Ignore) ||
                !hit.collider)
                return {};
            engine::GameObject& object = hit.collider->gameObject();
            if (!object.CompareTag("Helicopter GFX") && !hit.rigidbody()) return object.name();
            from = hit.point + 0.05f * direction;
        }
        return {};
    }

    // The scenery the eye is inside of, or nearly: a wall the hero was pressed against.
    static std::string Enclosing(const glm::vec3& eye) {
        std::array<engine::Handle<engine::Collider>, 8> found;
        const int count = engine::Physics::OverlapSphereNonAlloc(
            eye, 0.3f, found, engine::LayerMask::Of(0), engine::QueryTriggerInteraction::Ignore);
        for (int i = 0; i < count; ++i)
            if (found[i] && !found[i]->attachedRigidbody()) return found[i]->gameObject().name();
        return {};
    }
};

TEST_P(FinaleFramingTest, TheHelicopterIsWebbedAgainstOpenSky) {
    const int world = GetParam();
    Open("World" + std::to_string(world) + "V1", {"Level=4"}, {"FTUE=1"}, false);
    engine.AddSystem<app::AutoPlayBot>(engine, 1);
    const Player* hero = nullptr;
    for (int frame = 0; frame < 120 * 60 && !engine.quitRequested(); ++frame) {
        engine.Step();
        hero = Player::Instance.Get();
        if (hero && hero->_winInTheGame) break;
    }
    ASSERT_TRUE(hero && hero->_winInTheGame) << "the bot webbed the helicopter";
    ASSERT_TRUE(hero->_cam && hero->_helicopter);
    const glm::vec3 eye = hero->_cam->transform().position();
    const glm::vec3 helicopter = hero->_helicopter->transform().position();
    EXPECT_EQ(Enclosing(eye), "") << "the camera is inside the scenery";
    // The helicopter and the sky around and above it within the portrait view, where it flies off.
    for (const glm::vec3 offset :
         {glm::vec3(0.0f), glm::vec3(0.0f, 4.0f, 0.0f), glm::vec3(-2.0f, 3.0f, 0.0f),
          glm::vec3(2.0f, 3.0f, 0.0f), glm::vec3(3.0f, 5.0f, 0.0f)}) {
        SCOPED_TRACE("towards the helicopter and " + std::to_string(offset.x) + ", " +
                     std::to_string(offset.y));
        EXPECT_EQ(Blocker(eye, helicopter + offset), "") << "the sight is blocked";
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, FinaleFramingTest, ::testing::Range(1, 9),
                         [](const auto& info) { return "World" + std::to_string(info.param); });

}  // namespace
