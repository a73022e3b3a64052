/*
 * Checks that one tap on a button reaches two separate analytics components, one sending a design
 * event and the other an advert click. The events end up in lists on the manager, which the tests
 * compare after tapping. The fixture runs one step after wiring, so the components have started
 * before the first tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Button.h"
#include "services/GA_ButtonAdHandler.h"
#include "services/GA_ButtonHandler.h"
#include "services/GameAnalyticsManager.h"
#include "support/UiFixture.h"
#include "support/WorldScenes.h"

namespace {

using game::AdAction;
using game::AdType;

// A shop button with both analytics components, tapped as a player taps it.
class AnalyticsButtonsTest : public testing_support::UiFixture {
  protected:
    AnalyticsButtonsTest() {
        analytics = &Create("Analytics").AddComponent<game::GameAnalyticsManager>();
        button = &Panel("Shop Button", nullptr, {});
        button->AddComponent<engine::Button>();
        clicks = &button->AddComponent<game::GA_ButtonHandler>();
        clicks->DesigneEvent = "Shop";
        clicks->ValueEvent = 2.5f;
        button->AddComponent<game::GA_ButtonAdHandler>();
        engine.Step();
    }

    game::GameAnalyticsManager* analytics = nullptr;
    engine::GameObject* button = nullptr;
    game::GA_ButtonHandler* clicks = nullptr;
};

TEST_F(AnalyticsButtonsTest, EachClickSendsItsDesignEventAndAnAdvertClick) {
    Tap({270, 480});
    // The first tap is sent with the value 2.5 and the second without it. The recorded names are
    // the same, because only "ButtonClicked:" and the event name go into them.
    clicks->IgnoreValueEvent = true;
    Tap({270, 480});
    EXPECT_EQ(analytics->designEvents,
              (std::vector<std::string>{"ButtonClicked:Shop", "ButtonClicked:Shop"}));
    EXPECT_EQ(analytics->adEvents, (std::vector<std::pair<AdAction, AdType>>{
                                       {AdAction::Clicked, AdType::RewardedVideo},
                                       {AdAction::Clicked, AdType::RewardedVideo}}));
}

TEST_F(AnalyticsButtonsTest, ADisabledAdvertHandlerSendsNothing) {
    // Only the advert component is disabled. The design event must still arrive, which also proves
    // that the tap hit the button.
    button->GetComponent<game::GA_ButtonAdHandler>()->SetEnabled(false);
    Tap({270, 480});
    EXPECT_TRUE(analytics->adEvents.empty());
    EXPECT_EQ(analytics->designEvents.size(), 1u);
}

}  // namespace
