#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/Renderer.h"
#include "support/TemplateRenderFixture.h"

namespace {

using testing_support::Silhouette;

// Every enemy and boss the levels place, each its own look.
const char* const kCharacters[] = {
    "Enemy",        "EnemyArcher",   "EnemyArmLauncher", "EnemyArmored", "EnemyBoss",
    "EnemyCrawler", "EnemyElectric", "EnemyGunman",      "EnemyIronArm", "EnemyJumper",
    "EnemyMelee",   "EnemyShield",   "EnemyShooter",     "BossBrute",    "BossFlyer",
    "BossGlider",   "BossGunner",    "BossIllusionist",  "BossJumper",   "BossWalker",
};

// Each character alone in front of a camera 12 m away, as the hero sees a far enemy.
class PeopleRenderTest : public testing_support::TemplateRenderFixture {
  protected:
    static constexpr int kWide = 160, kHigh = 240;
    PeopleRenderTest() : TemplateRenderFixture(kWide, kHigh) {
        AddCamera({0, 1.8f, 12}, {0, 1.5f, 0}).fieldOfView = 36;
    }
};

// Told apart by shape, not by colour: no two characters' silhouettes cover nearly the same
// pixels, and each stands in the picture from head to feet.
TEST_F(PeopleRenderTest, EveryCharacterHasASilhouetteOfItsOwn) {
    std::vector<Silhouette> shapes;
    Sheet sheet("people");
    for (const char* name : kCharacters) {
        SCOPED_TRACE(name);
        engine::GameObject* character = Instantiate(name);
        ASSERT_NE(character, nullptr);
        // Standing still as authored: their fight and their moves need a hero to go for.
        // (A jumper keeps itself hidden until it leaps in.)
        for (engine::Component* component : character->GetComponentsInChildren<engine::Component>())
            component->SetEnabled(dynamic_cast<engine::Renderer*>(component) != nullptr);
        const engine::Texture picture = Shoot(3);
        sheet.Add(picture);
        shapes.push_back(Measure(picture));
        EXPECT_GT(shapes.back().area, 400);
        EXPECT_GT(shapes.back().bottom, 0) << "head cut off";
        EXPECT_LT(shapes.back().top, kHigh - 1) << "feet cut off";
        engine.Destroy(*character);
        engine.Step();
    }
    for (std::size_t a = 0; a < shapes.size(); ++a) {
        for (std::size_t b = a + 1; b < shapes.size(); ++b) {
            EXPECT_GT(Difference(shapes[a], shapes[b]), 0.04)
                << kCharacters[a] << " and " << kCharacters[b] << " share a silhouette";
        }
    }
}

}  // namespace
