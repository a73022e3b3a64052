/*
 * Plays a world through screen taps and checks that the left-handed setting mirrors the HUD and
 * picks the hand of the first shot. Two tests seed the setting in the store before the world
 * opens; the other opens without it and flips the switch through the pause, settings and
 * accessibility buttons. The helpers reach live objects through the UI and HandedLayout
 * singletons, so each test calls Open first.
 */
#include <gtest/gtest.h>

#include "hero/Player.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/StoreKeys.h"
#include "support/PlayedWorld.h"
#include "ui/HandedLayout.h"
#include "ui/UI.h"

namespace handed_layout_test {

// Screen points of the 540 x 960 portrait screen, origin bottom left.
constexpr glm::vec2 kPauseLeft{40, 930};
constexpr glm::vec2 kPauseRight{500, 930};
constexpr glm::vec2 kSettingsButton{270, 360};
constexpr glm::vec2 kAccessibilityButton{270, 218};
constexpr glm::vec2 kLeftHandSwitch{410, 470};

class HandedLayoutTest : public testing_support::PlayedWorldFixture {
  protected:
    game::UI& Ui() { return *game::UI::Instance; }
    bool Paused() { return Ui().pausePanel->activeSelf(); }
    // An element by its path under the HUD's canvas.
    engine::GameObject& Object(const char* path) {
        return *game::HandedLayout::Instance->gameObject().Find(path);
    }
    engine::RectTransform& Element(const char* path) {
        return *Object(path).GetComponent<engine::RectTransform>();
    }
    engine::Text::Anchor Alignment(const char* path) {
        return Object(path).GetComponent<engine::Text>()->alignment;
    }
};

TEST_F(HandedLayoutTest, LeftHandedThePauseButtonSitsInTheOtherTopCorner) {
    Open("World1V1", {"LeftHanded=1"});
    Tap(kPauseLeft);
    EXPECT_FALSE(Paused()) << "nothing is left in the top left corner";
    Tap(kPauseRight);
    EXPECT_TRUE(Paused());
}

TEST_F(HandedLayoutTest, TheSwitchMirrorsEveryCornerAtOnceAndBackWithTextsAlignedTheOtherWay) {
    Open("World1V1");
    // These are references to the live elements, so the checks after each tap read the current
    // layout. The position and alignment below are copies, kept as the values to compare against.
    const engine::RectTransform& coins = Element("Coins");
    const engine::RectTransform& time = Element("Gameplay Panel/Time");
    const glm::vec2 coinsAt = coins.anchoredPosition;
    const engine::Text::Anchor timeAlignment = Alignment("Gameplay Panel/Time");
    Tap(kPauseLeft);
    Tap(kSettingsButton);
    Tap(kAccessibilityButton);
    Tap(kLeftHandSwitch);
    EXPECT_EQ(engine.store().GetInt(game::storeKeys::kLeftHanded), 1);
    EXPECT_EQ(coins.anchorMin, glm::vec2(0, 1)) << "the coins move to the top left";
    // Only x changes sign while the anchor swaps sides: an offset of (-80, -40) from the right
    // corner would become (80, -40) from the left one.
    EXPECT_EQ(coins.anchoredPosition, glm::vec2(-coinsAt.x, coinsAt.y));
    EXPECT_EQ(time.anchorMax, glm::vec2(1, 1));
    EXPECT_NE(Alignment("Gameplay Panel/Time"), timeAlignment);
    EXPECT_EQ(Element("Settings Panel/Card/Close Button").anchorMin, glm::vec2(0.5f, 0))
        << "a panel's own controls stay";

    // The same screen point works again because a panel's own controls are not mirrored. The
    // second tap must restore the exact starting position.
    Tap(kLeftHandSwitch);
    EXPECT_EQ(coins.anchorMin, glm::vec2(1, 1));
    EXPECT_EQ(coins.anchoredPosition, coinsAt);
}

// The hero shoots with his hands in turn, the first with the one on the left of the screen: the
// left-handed player's side.
TEST_F(HandedLayoutTest, LeftHandedTheFirstShotComesFromTheHandOnTheLeftOfTheScreen) {
    game::Player& player = Open("World1V1", {"LeftHanded=1"});
    const engine::Camera& camera = *engine::Camera::Main(engine);
    auto screenX = [&camera](const engine::GameObject& object) {
        return camera.WorldToScreenPoint(object.transform().position()).x;
    };
    // Settles which hand is on the left as the camera sees it; without this the final check would
    // prove nothing about the chosen hand.
    ASSERT_LT(screenX(*player.leftHand), screenX(*player.rightHand));
    TapAt(player.enemies.at(0)->transform().position());
    // 270 is half of the 540 wide screen.
    EXPECT_LT(screenX(*player.handPoint), 270.0f) << "the web leaves from the left half";
}

}  // namespace handed_layout_test
