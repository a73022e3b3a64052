/*
 * Checks when the rating prompt appears and what its stars, submit and cancel do. PromptIn
 * imitates an app run: it seeds the session count, opens a world, loads further scenes as asked
 * and reports whether the popup is up. The tests then work on the live prompt through its
 * singleton and read the outcome from the store and the list of opened pages. Those that need the
 * popup assert that PromptIn(2, 2) shows it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Links.h"
#include "services/Settings.h"
#include "support/CaseName.h"
#include "support/PlayedWorld.h"
#include "ui/RatePopupHandler.h"

namespace {

using game::RatePopupHandler;

// The rating prompt in the game's world scenes: an app run is a fresh start on the same data,
// whose first world scene is followed by a second once a level is won and the player goes on.
class RatePromptTest : public testing_support::PlayedWorldFixture {
  protected:
    // Starts app run `run` (the stored count one less) and answers whether the prompt showed in
    // the scene the run loads as `scene` (1 or 2).
    bool PromptIn(int run, int scene, std::vector<std::string> store = {},
                  std::vector<std::string> remote = {}) {
        // The run adds one to the stored count itself, so run 2 is seeded with 1 and ends at 2.
        store.push_back("SessionNumber=" + std::to_string(run - 1));
        // Opened without the start scene, whose defaults would switch the prompt on.
        remote.insert(remote.begin(), "RateApp=1");
        Open("World1V1", store, remote);
        // Open has already loaded the first scene, so counting starts at 2: scene 1 loads nothing
        // more and scene 3 loads two.
        for (int loaded = 2; loaded <= scene; ++loaded) {
            engine.GetSystem<engine::SceneManager>()->LoadScene("World1V1");
            engine.Run(3);
        }
        StepSeconds(0.4f);
        // A scene without a prompt object counts as not shown, since the null pointer is tested
        // first.
        return Prompt() && Prompt()->popup->activeSelf();
    }
    void TapElement(const engine::GameObject* element) {
        // A failed ASSERT returns only from this helper; the calling test carries on without the
        // tap.
        ASSERT_NE(element, nullptr);
        Tap(element->GetComponent<engine::RectTransform>()->screenRect().center());
    }
    RatePopupHandler* Prompt() { return RatePopupHandler::Instance.Get(); }
    int Stored(const char* key) { return engine.store().GetInt(key, 0); }
};

struct RunCase {
    std::string name;
    int run;
    int scene;
    std::vector<std::string> store, remote;
    bool shown;
};

class PromptRunTest : public RatePromptTest, public testing::WithParamInterface<RunCase> {};

TEST_P(PromptRunTest, ShowsOnlyInTheSecondSceneOfTheSecondFourthAndEighthRun) {
    const RunCase& c = GetParam();
    EXPECT_EQ(PromptIn(c.run, c.scene, c.store, c.remote), c.shown);
    // Switched off, the prompt does not count runs either.
    EXPECT_EQ(Stored("SessionNumber"), c.remote.empty() ? c.run : c.run - 1);
    EXPECT_EQ(Stored("PopupDisplayCount"), c.shown ? 1 : 0);
    if (c.shown) {
        EXPECT_TRUE(Prompt()->popupBack->activeSelf());
    }
}

// The blocked cases use runs that would otherwise show the prompt: run 4 with a rating stored and
// run 2 with the switch off, so only that one condition can explain the result.
INSTANTIATE_TEST_SUITE_P(Runs, PromptRunTest,
                         testing::Values(RunCase{"FirstRun", 1, 2, {}, {}, false},
                                         RunCase{"SecondRun", 2, 2, {}, {}, true},
                                         RunCase{"SecondRunFirstScene", 2, 1, {}, {}, false},
                                         RunCase{"SecondRunThirdScene", 2, 3, {}, {}, false},
                                         RunCase{"ThirdRun", 3, 2, {}, {}, false},
                                         RunCase{"FourthRun", 4, 2, {}, {}, true},
                                         RunCase{"FifthRun", 5, 2, {}, {}, false},
                                         RunCase{"EighthRun", 8, 2, {}, {}, true},
                                         RunCase{"NinthRun", 9, 2, {}, {}, false},
                                         RunCase{"AfterARating", 4, 2, {"HasRated=1"}, {}, false},
                                         RunCase{"SwitchedOff", 2, 2, {}, {"RateApp=0"}, false}),
                         testing_support::CaseName{});

TEST_F(RatePromptTest, ARunIsCountedOnceHoweverManyScenesItLoads) {
    // Whether the prompt showed does not matter here. Three scenes load in one run seeded with 1,
    // so the count must be 2 and not 4.
    PromptIn(2, 3);
    EXPECT_EQ(Stored("SessionNumber"), 2);
    EXPECT_EQ(Prompt()->sessionNumber, 2);
    EXPECT_EQ(RatePopupHandler::scenesLoadedCount(), 3);
}

struct StarCase {
    std::string name;
    int star;
};

class SubmitTest : public RatePromptTest, public testing::WithParamInterface<StarCase> {};

TEST_P(SubmitTest, AnyRatingOpensTheStorePageAndEndsThePrompts) {
    game::Settings::Set("appIdentifier", "org.webhero.game");
    ASSERT_TRUE(PromptIn(2, 2));
    RatePopupHandler& prompt = *Prompt();
    prompt.StarPressed(GetParam().star);
    // Stars are numbered from 0 and ratings from 1: star 2 gives rating 3, which leaves 0 to mean
    // that none is chosen.
    EXPECT_EQ(prompt.currentRating, GetParam().star + 1);
    // A rating fills every star up to the pressed one: for star 2, stars 0 to 2 are filled and 3
    // and 4 are empty.
    for (int i = 0; i < 5; ++i) {
        const engine::Image& star = *prompt.stars.at(i)->GetComponent<engine::Image>();
        EXPECT_EQ(star.sprite,
                  i <= GetParam().star ? prompt.starFilledSprite : prompt.starEmptySprite)
            << "star " << i;
    }
    prompt.SubmitRating();
    EXPECT_EQ(engine::OpenedPages(), std::vector<std::string>{"appstream://org.webhero.game"});
    EXPECT_EQ(Stored("HasRated"), 1);
    EXPECT_FALSE(prompt.popup->activeSelf());
    EXPECT_FALSE(prompt.popupBack->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Stars, SubmitTest,
                         testing::Values(StarCase{"OneStar", 0}, StarCase{"ThreeStars", 2},
                                         StarCase{"FiveStars", 4}),
                         testing_support::CaseName{});

TEST_F(RatePromptTest, WithoutAStarOrWithAStarOutOfRangeNothingIsSubmitted) {
    ASSERT_TRUE(PromptIn(2, 2));
    RatePopupHandler& prompt = *Prompt();
    prompt.SubmitRating();
    // The values just outside the valid range of 0 to 4.
    for (const int star : {-1, 5}) {
        prompt.StarPressed(star);
        prompt.SubmitRating();
    }
    EXPECT_EQ(prompt.currentRating, 0);
    EXPECT_TRUE(engine::OpenedPages().empty());
    EXPECT_EQ(Stored("HasRated"), 0);
    EXPECT_TRUE(prompt.popup->activeSelf());
    // Matches the two presses out of range, although SubmitRating ran three times.
    EXPECT_EQ(errors.size(), 2u);
    prompt.Cancel();
    EXPECT_FALSE(prompt.popup->activeSelf());
    EXPECT_EQ(Stored("HasRated"), 0);
}

TEST_F(RatePromptTest, TheStarButtonsPassTheirIndexAndTheButtonsWorkTheirOperations) {
    ASSERT_TRUE(PromptIn(2, 2));
    RatePopupHandler& prompt = *Prompt();
    // TapElement aims at the star's current screen rectangle, so the popup must have settled at
    // its final size.
    StepSeconds(0.5f);  // the pop-in
    TapElement(prompt.stars.at(2).Get());
    EXPECT_EQ(prompt.currentRating, 3);
    TapElement(prompt.popup->Find("Cancel Button"));
    EXPECT_FALSE(prompt.popup->activeSelf());
    EXPECT_EQ(Stored("HasRated"), 0);
}

}  // namespace
