/*
 * Checks a reward calendar of twelve days by seeding the key-value store and the UTC clock,
 * starting the handler, and reading back what it stored and showed. What passes from one start to
 * the next lies under the keys DCRJSON, DCRSetTime and ActiveIndex, so a test plays several days
 * or a damaged save by writing these keys or moving the clock and starting again. The first
 * fixture builds a bare button tree by hand; the later one opens whole scenes and passes the same
 * keys as "key=value" text. Seeds and clock have to be in place before the handler starts, because
 * the start is when it advances, resets or pays out.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "daily/DailyComponents.h"
#include "daily/DailyConnectionReward.h"
#include "meta/DailyConnectionRewardsHandler.h"
#include "meta/MetaComponents.h"
#include "meta/SkinLocks.h"
#include "meta/SkinsScrollPanel.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "remote/ABTestHandler.h"
#include "support/CaseName.h"
#include "support/PlayedWorld.h"
#include "support/UiFixture.h"
#include "ui/UI.h"

namespace {

using game::DailyConnectionReward;
using game::DailyConnectionRewardsHandler;
using game::DailyConnectionRewardType;
using Moment = engine::UtcClock::Moment;
using namespace std::chrono_literals;

// Midday leaves room on both sides: tests place a stored day start hours before it and move the
// clock back five hours without leaving the parser's plain date form.
const Moment kCalendarStart = *engine::UtcClock::Parse("2027-01-03T12:00:00Z");

// Days count from 0. Type 0 pays `reward` in coins and type 1 unlocks the skin with that number,
// so days 3, 7 and 11 are skin days holding 4. A coin day pays 100 times its position counted from
// one: day 8 pays 900. Tests also compare the store with this list after a first start or a reset,
// so it has to match the handler's own new calendar.
std::vector<DailyConnectionReward> FreshCalendar() {
    return *game::DailyConnectionRewardsFromJson(
        R"([{"isClaimed":false,"type":0,"reward":100},{"isClaimed":false,"type":0,"reward":200},)"
        R"({"isClaimed":false,"type":0,"reward":300},{"isClaimed":false,"type":1,"reward":4},)"
        R"({"isClaimed":false,"type":0,"reward":500},{"isClaimed":false,"type":0,"reward":600},)"
        R"({"isClaimed":false,"type":0,"reward":700},{"isClaimed":false,"type":1,"reward":4},)"
        R"({"isClaimed":false,"type":0,"reward":900},{"isClaimed":false,"type":0,"reward":1000},)"
        R"({"isClaimed":false,"type":0,"reward":1100},{"isClaimed":false,"type":1,"reward":4}])");
}

// The calendar alone, with its popup and twelve day buttons, on the engine's in-memory store and
// a UTC clock the test sets. Each Start is the next run of the game: it reads what the last stored.
class CalendarTest : public testing_support::UiFixture {
  protected:
    // Component types are registered before a test body adds them, and the clock is set before the
    // first Start, which stores the current moment as the day start.
    CalendarTest() {
        game::RegisterDailyComponents();
        game::RegisterMetaComponents();  // the calendar
        engine.utc().Set(kCalendarStart);
    }

    // The order of creation fixes the child indices the helpers and tests use on a day button: 0
    // label, 1 picture, 2 amount, 3 highlight. Inserting or reordering a child here breaks them.
    // Another call builds a second tree beside the first, which models the next run because both
    // share one store.
    DailyConnectionRewardsHandler& Start() {
        engine::GameObject& root = Create("Daily Rewards");
        popup = &Create("Popup", &root);
        popup->SetActive(false);
        engine::GameObject& days = Create("Days", popup);
        for (int day = 0; day < game::kCalendarDays; ++day) {
            engine::GameObject& button = Panel("Day", &days, {});
            button.AddComponent<engine::Button>();
            Create("Label", &button).AddComponent<engine::Text>();
            engine::GameObject& picture = Panel("Picture", &button, {});
            Create("Label", &picture).AddComponent<engine::Text>();
            Create("Amount", &button).AddComponent<engine::Text>();
            Create("Highlight", &button).SetActive(false);
        }
        // The references are filled in between adding the component and stepping the engine, so
        // the handler has them when that one frame lets it start. Callers may then read `buttons`,
        // `activeIndex` and the store at once.
        auto& handler = root.AddComponent<DailyConnectionRewardsHandler>();
        handler.popup = popup;
        handler.buttonsRoot = &days;
        handler.questionBoxInactiveSprite = {{0.5f, 0.4f, 0.9f, 1}, "?"};
        handler.coinActiveSprite = {{1, 0.7f, 0.1f, 1}, "金"};
        engine.Step();
        return handler;
    }
    engine::KeyValueStore& store() { return engine.store(); }
    Moment DayStart() { return *engine::UtcClock::Parse(store().GetString("DCRSetTime")); }
    std::vector<DailyConnectionReward> Stored() {
        return game::DailyConnectionRewardsFromJson(store().GetString("DCRJSON")).value();
    }
    static engine::GameObject& Button(DailyConnectionRewardsHandler& handler, int day) {
        return handler.buttons.at(day)->gameObject();
    }
    // Child 1 is the picture and its own child 0 the text drawn on it: "?" for a day not yet
    // reached, "金" for the active coin day.
    static std::string PictureLabel(DailyConnectionRewardsHandler& handler, int day) {
        return Button(handler, day).child(1)->child(0)->GetComponent<engine::Text>()->text;
    }
    static std::string Amount(DailyConnectionRewardsHandler& handler, int day) {
        return Button(handler, day).child(2)->GetComponent<engine::Text>()->text;
    }
    // The frame count is cut to a whole number at 60 frames a second, so 0.35 s asks for 21
    // frames, enough to pass the popup's 0.3 s delay.
    void StepSeconds(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame)
            engine.Step();
    }

    // Belongs to the latest Start; after a second one the first popup can no longer be reached
    // through it.
    engine::GameObject* popup = nullptr;
};

// With an empty store the handler has to create the calendar, the day start and the index itself.
// The popup is looked at twice, since it is still closed after the first frame and opens a moment
// later.
TEST_F(CalendarTest, AFreshInstallShowsDayZeroActiveAndElevenQuestionBoxes) {
    DailyConnectionRewardsHandler& handler = Start();
    EXPECT_EQ(handler.activeIndex, 0);
    // The fallback of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(store().GetInt("ActiveIndex", -1), 0);
    EXPECT_LT(DayStart() - kCalendarStart, 100ms) << "the first start's moment";
    // 42 characters are the opening bracket and the whole first item, up to its closing brace. The
    // exact text matters because the stored form has to stay readable between runs.
    EXPECT_EQ(store().GetString("DCRJSON").substr(0, 42),
              R"([{"isClaimed":false,"type":0,"reward":100})")
        << "members in declaration order, the type as a number";
    EXPECT_EQ(Stored(), FreshCalendar());
    EXPECT_EQ(Amount(handler, 0), "100");
    EXPECT_EQ(PictureLabel(handler, 0), "金");
    EXPECT_TRUE(handler.buttons[0]->interactable);
    EXPECT_TRUE(Button(handler, 0).child(3)->activeSelf()) << "today's highlight";
    for (int day = 1; day < game::kCalendarDays; ++day) {
        EXPECT_EQ(PictureLabel(handler, day), "?") << day;
        EXPECT_EQ(Amount(handler, day), "") << day;
        EXPECT_FALSE(handler.buttons[day]->interactable) << day;
        EXPECT_FALSE(Button(handler, day).child(3)->activeSelf()) << day;
    }
    EXPECT_FALSE(popup->activeSelf());
    StepSeconds(0.35f);
    EXPECT_TRUE(popup->activeSelf()) << "0.3 s after the start";
}

struct NextStartCase {
    std::string name;
    std::chrono::milliseconds after;  // since the first start
    int activeIndex;
    // The stored day start afterwards: moved on by this from the first start's, or now.
    std::optional<std::chrono::milliseconds> movedBy;
    // Whether the popup is open 0.35 s into the second start.
    bool popup;
    // Day 0 is claimed before the second start, so false here means that the claims were wiped
    // along with the old calendar.
    bool dayZeroStaysClaimed;
};

class NextStartTest : public CalendarTest, public testing::WithParamInterface<NextStartCase> {};

// Claims day 0 on the first start, moves the clock, then starts again on the same store. The claim
// is the marker that separates a calendar carried on from one begun anew, as both can end at index
// 0.
TEST_P(NextStartTest, TheCalendarMovesOnOnlyBetweenOneAndTwoDaysAfterTheDayStart) {
    const NextStartCase& c = GetParam();
    Start().ClaimReward(0);
    const Moment firstDayStart = DayStart();
    engine.utc().Set(kCalendarStart + c.after);
    // Read before the second Start, which makes it a lower bound for a day start that is set to
    // the present.
    const Moment now = engine.utc().Now();
    DailyConnectionRewardsHandler& next = Start();
    EXPECT_EQ(next.activeIndex, c.activeIndex);
    EXPECT_EQ(store().GetInt("ActiveIndex", -1), c.activeIndex);
    if (c.movedBy) {
        EXPECT_EQ(DayStart(), firstDayStart + *c.movedBy);
    } else {
        EXPECT_GE(DayStart(), now);
        EXPECT_LT(DayStart(), now + 100ms) << "the start's own moment";
    }
    EXPECT_EQ(Stored()[0].isClaimed, c.dayZeroStaysClaimed);
    StepSeconds(0.35f);
    EXPECT_EQ(popup->activeSelf(), c.popup);
}

// The cases sit on either side of the two limits. At 25 h one day has passed, the index goes from
// 0 to 1 and the day start moves by 24 h, which leaves 1 h already counted towards the next day.
// At 49 h a whole day was missed, so index and claims go back to the beginning.
INSTANTIATE_TEST_SUITE_P(
    Calendar, NextStartTest,
    testing::Values(
        NextStartCase{"TwentyThreeHoursLaterChangesNothing", 23h, 0, 0h, false, true},
        // Exactly one day on from the old start, not the moment of this start.
        NextStartCase{"TwentyFiveHoursLaterAdvancesOneDay", 25h, 1, 24h, true, true},
        NextStartCase{"FortyNineHoursLaterStartsOver", 49h, 0, std::nullopt, true, false},
        // Neither an advance nor a reset: the day starts again from now.
        NextStartCase{"AClockSetBackMovesTheDayStartToNow", -5h, 0, std::nullopt, false, true}),
    testing_support::CaseName());

// The day start is just an hour old, so elapsed time is not what ends this calendar: starting with
// index 11 is. Unclaimed rewards are paid before the new calendar replaces the old, taking the
// coins from 5 to 3005.
TEST_F(CalendarTest, DaysLeftUnclaimedStayClaimableAndArePaidWhenTheCalendarEndsAfterDayEleven) {
    std::vector<DailyConnectionReward> days = FreshCalendar();
    for (int day = 0; day < 8; ++day)
        days[day].isClaimed = true;
    // Differs from the 4 of a new calendar, so the unlocked skin can only have come from the old
    // one.
    days[11].reward = 13;
    store().SetString("DCRJSON", game::DailyConnectionRewardsToJson(days));
    store().SetString("DCRSetTime", engine::UtcClock::Format(kCalendarStart - 1h));
    store().SetInt("ActiveIndex", 11);
    store().SetInt("Coin", 5);
    DailyConnectionRewardsHandler& handler = Start();
    EXPECT_EQ(store().GetInt("Coin"), 5 + 900 + 1000 + 1100) << "days 8, 9 and 10";
    EXPECT_TRUE(game::SkinLocks::IsUnlocked(store(), 13)) << "day 11's skin";
    EXPECT_EQ(handler.activeIndex, 0);
    EXPECT_EQ(Stored(), FreshCalendar()) << "a new calendar";
    EXPECT_LT(DayStart() - kCalendarStart, 100ms) << "from today";
}

// With index 2, days 0 to 2 may be claimed. The second claim of day 1 and the claim of day 3 pay
// nothing, and 12 and -1 lie outside the calendar and are ignored, leaving the 200 coins of day 1.
TEST_F(CalendarTest, ADayIsPaidOnceAndOnlyOnceReached) {
    store().SetString("DCRJSON", game::DailyConnectionRewardsToJson(FreshCalendar()));
    store().SetString("DCRSetTime", engine::UtcClock::Format(kCalendarStart - 1h));
    store().SetInt("ActiveIndex", 2);
    DailyConnectionRewardsHandler& handler = Start();
    handler.ClaimReward(1);
    handler.ClaimReward(1);
    handler.ClaimReward(3);
    handler.ClaimReward(12);
    handler.ClaimReward(-1);
    EXPECT_EQ(store().GetInt("Coin"), 200) << "day 1 once; day 3 is tomorrow";
    EXPECT_TRUE(Stored()[1].isClaimed);
    EXPECT_FALSE(Stored()[3].isClaimed);
    EXPECT_FALSE(handler.buttons[1]->interactable) << "a claimed day";
    EXPECT_TRUE(handler.buttons[0]->interactable) << "a past day is still claimable";
}

struct DamageCase {
    std::string name;
    std::string calendar;
    int activeIndex;
    std::string dayStart;
};

class DamagedCalendarTest : public CalendarTest, public testing::WithParamInterface<DamageCase> {};

// The start has to survive the damaged values, fall back to day 0 with a new calendar and report
// an error. Since the seeded index is never 0, finding 0 afterwards proves the reset.
TEST_P(DamagedCalendarTest, IsReplacedByANewCalendarAndLogged) {
    const DamageCase& c = GetParam();
    store().SetString("DCRJSON", c.calendar);
    store().SetInt("ActiveIndex", c.activeIndex);
    store().SetString("DCRSetTime", c.dayStart);
    DailyConnectionRewardsHandler& handler = Start();
    EXPECT_EQ(handler.activeIndex, 0);
    EXPECT_EQ(Stored(), FreshCalendar());
    EXPECT_LT(DayStart() - kCalendarStart, 100ms) << "today";
    EXPECT_FALSE(errors.empty());
}

const std::string kGoodCalendar = game::DailyConnectionRewardsToJson(FreshCalendar());
// Eleven hours before the test clock, so elapsed time alone would neither advance nor reset the
// calendar.
const std::string kGoodStart = "2027-01-03T01:00:00.000Z";

// Swaps the first item of a good calendar for `item`. The search text has to match the writer's
// output to the character; otherwise find gives npos and replace throws std::out_of_range.
std::string CalendarWithDayZero(const std::string& item) {
    std::string text = kGoodCalendar;
    const std::string first = R"({"isClaimed":false,"type":0,"reward":100})";
    return text.replace(text.find(first), first.size(), item);
}

// Each case spoils one value and keeps the other two good, so the reset can be traced to it.
// ElevenDays cuts at the last ",{", the separator before day 11, and closes the list again. Skin
// 21 and index 12 are each one past the highest accepted value, 20 and 11.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DamagedCalendarTest,
    testing::Values(DamageCase{"NotJson", "[{", 1, kGoodStart},
                    DamageCase{"ElevenDays",
                               kGoodCalendar.substr(0, kGoodCalendar.rfind(",{")) + "]", 1,
                               kGoodStart},
                    DamageCase{"AnUnknownType",
                               CalendarWithDayZero(R"({"isClaimed":false,"type":2,"reward":100})"),
                               1, kGoodStart},
                    DamageCase{"ASkinPastTwenty",
                               CalendarWithDayZero(R"({"isClaimed":false,"type":1,"reward":21})"),
                               1, kGoodStart},
                    DamageCase{"NegativeCoins",
                               CalendarWithDayZero(R"({"isClaimed":false,"type":0,"reward":-5})"),
                               1, kGoodStart},
                    DamageCase{"ATextFlag",
                               CalendarWithDayZero(R"({"isClaimed":"no","type":0,"reward":100})"),
                               1, kGoodStart},
                    DamageCase{"AnIndexPastTheLastDay", kGoodCalendar, 12, kGoodStart},
                    DamageCase{"ANegativeIndex", kGoodCalendar, -1, kGoodStart},
                    DamageCase{"AnUnreadableDayStart", kGoodCalendar, 1, "yesterday"}),
    testing_support::CaseName());

// The calendar in a world of the game's content, its start menu and shop as a player meets them.
class CalendarInWorldTest : public testing_support::PlayedWorldFixture {
  protected:
    CalendarInWorldTest() { engine.utc().Set(kCalendarStart); }

    // Opens `scene` on the morning after a calendar whose day `today` was reached yesterday.
    DailyConnectionRewardsHandler& NextMorning(const std::string& scene, int yesterday,
                                               std::vector<std::string> seeds = {}) {
        // The calendar's keys are added behind the caller's seeds, such as the unlocked skins of a
        // draw case.
        seeds.push_back("DCRJSON=" + game::DailyConnectionRewardsToJson(FreshCalendar()));
        // 25 hours fall between one and two days, so opening the scene advances the index by one:
        // a `yesterday` of 2 becomes day 3.
        seeds.push_back("DCRSetTime=" + engine::UtcClock::Format(kCalendarStart - 25h));
        seeds.push_back("ActiveIndex=" + std::to_string(yesterday));
        Open(scene, std::move(seeds), {"DailyConnectionRewards=1"}, false);
        return *DailyConnectionRewardsHandler::Instance;
    }
};

struct DrawCase {
    std::string name;
    std::string scene;
    std::vector<std::string> unlocked;
    int lowest, highest;
};

class SkinDrawTest : public CalendarInWorldTest, public testing::WithParamInterface<DrawCase> {};

// Moving from day 2 to day 3 makes the handler replace the 4 held there with a drawn skin. The
// result has to be written back, or the next run would offer another skin than the one shown.
TEST_P(SkinDrawTest, ReachingASkinDayDrawsALockedSkinOfTheWorldsRange) {
    const DrawCase& c = GetParam();
    DailyConnectionRewardsHandler& handler = NextMorning(c.scene, 2, c.unlocked);
    ASSERT_EQ(handler.activeIndex, 3);
    const int skin = handler.dailyConnectionRewards.at(3).reward;
    EXPECT_GE(skin, c.lowest);
    EXPECT_LE(skin, c.highest);
    EXPECT_EQ(engine.store().GetString("DCRJSON"),
              game::DailyConnectionRewardsToJson(handler.dailyConnectionRewards))
        << "the drawn skin is stored";
}

// Both ends are included, so 0 to 7 gives eight seeds. The key's prefix speaks of a lock, yet the
// value 1 marks the skin as unlocked.
std::vector<std::string> SkinsUnlocked(int first, int last) {
    std::vector<std::string> seeds;
    for (int skin = first; skin <= last; ++skin)
        seeds.push_back(std::string(game::SkinLocks::kLockedPrefix) + std::to_string(skin) + "=1");
    return seeds;
}

// Leaving a single skin locked makes the draw predictable: with 6 left out of 0 to 20, the result
// has to be 6.
std::vector<std::string> SkinsUnlockedBut(int locked, int last) {
    std::vector<std::string> seeds;
    for (int skin = 0; skin <= last; ++skin)
        if (skin != locked)
            seeds.push_back(std::string(game::SkinLocks::kLockedPrefix) + std::to_string(skin) +
                            "=1");
    return seeds;
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, SkinDrawTest,
    testing::Values(
        // Nothing locked in world 1's range: any of 0–7, already unlocked.
        DrawCase{"WorldOneWithItsSkinsUnlockedDrawsFromZeroToSeven", "World1V1",
                 SkinsUnlocked(0, 7), 0, 7},
        DrawCase{"WorldOneDrawsItsOnlyLockedSkin", "World1V1", SkinsUnlockedBut(6, 20), 6, 6},
        DrawCase{"ALaterWorldDrawsPastSeven", "World3V1", SkinsUnlockedBut(17, 20), 17, 17}),
    testing_support::CaseName());

// The day start is an hour old, so the calendar stays on day 3 and its skin 9 is not drawn again
// before the claim.
TEST_F(CalendarInWorldTest, ClaimingASkinDayUnlocksItClosesThePopupAndOpensTheShopAtItsPage) {
    std::vector<DailyConnectionReward> days = FreshCalendar();
    days[3].reward = 9;
    Open("World1V1",
         {"DCRJSON=" + game::DailyConnectionRewardsToJson(days),
          "DCRSetTime=" + engine::UtcClock::Format(kCalendarStart - 1h), "ActiveIndex=3"},
         {"DailyConnectionRewards=1"}, false);
    DailyConnectionRewardsHandler& handler = *DailyConnectionRewardsHandler::Instance;
    // Opened by hand so that the claim has something to close; the start menu is checked first for
    // the same reason.
    handler.ShowPopup();
    const game::UI& ui = *game::UI::Instance;
    ASSERT_TRUE(ui.startPanel->activeSelf());
    handler.ClaimReward(3);
    EXPECT_TRUE(game::SkinLocks::IsUnlocked(engine.store(), 9));
    EXPECT_FALSE(handler.popup->activeSelf());
    EXPECT_FALSE(ui.startPanel->activeSelf()) << "the shop view instead of the start menu";
    EXPECT_TRUE(ui.shopPanel->child(0)->activeSelf());
    ASSERT_TRUE(handler.skinPanel);
    EXPECT_EQ(handler.skinPanel->currentIndex, 2) << "skin 9 is on page 2";
}

// Index 11 makes the scene's opening pay out the unclaimed days. The skins go through the same
// unlocking as a claim, but the view must not jump to the shop when the player has pressed
// nothing.
TEST_F(CalendarInWorldTest, TheResetAfterDayElevenUnlocksSkinsWithoutOpeningTheShop) {
    std::vector<DailyConnectionReward> days = FreshCalendar();
    days[3].reward = 10;
    days[7].reward = 14;
    Open("World1V1",
         {"DCRJSON=" + game::DailyConnectionRewardsToJson(days),
          "DCRSetTime=" + engine::UtcClock::Format(kCalendarStart - 1h), "ActiveIndex=11"},
         {"DailyConnectionRewards=1"}, false);
    EXPECT_TRUE(game::SkinLocks::IsUnlocked(engine.store(), 10));
    EXPECT_TRUE(game::SkinLocks::IsUnlocked(engine.store(), 14));
    EXPECT_TRUE(game::UI::Instance->startPanel->activeSelf()) << "the start menu stays";
    EXPECT_EQ(engine.store().GetInt("ActiveIndex", -1), 0);
}

// Switched off, the handler still exists and can be found, but it is disabled before it writes to
// the store. The half second outlasts the popup's delay, so a popup that was merely late would be
// caught.
TEST_F(CalendarInWorldTest, TheRemoteSwitchDecidesWhetherTheCalendarRuns) {
    Open("World1V1", {}, {"DailyConnectionRewards=0"}, false);
    StepSeconds(0.5f);
    DailyConnectionRewardsHandler* handler = DailyConnectionRewardsHandler::Instance.Get();
    ASSERT_TRUE(handler);
    EXPECT_EQ(game::ABTestHandler::Instance->dailyConnectionRewardsHandler.Get(), handler);
    EXPECT_FALSE(handler->enabled());
    EXPECT_FALSE(engine.store().HasKey("DCRJSON"));
    EXPECT_FALSE(handler->popup->activeSelf());
    EXPECT_FALSE(handler->dcrButton->gameObject().activeSelf());
}

// The counterpart with the switch on and an empty store: the popup opens by itself and day 0 is
// stored.
TEST_F(CalendarInWorldTest, SwitchedOnTheFirstStartShowsThePopupAndItsButton) {
    Open("World1V1", {}, {"DailyConnectionRewards=1"}, false);
    StepSeconds(0.5f);
    const DailyConnectionRewardsHandler& handler = *DailyConnectionRewardsHandler::Instance;
    EXPECT_TRUE(handler.enabled());
    EXPECT_TRUE(handler.popup->activeSelf());
    EXPECT_TRUE(handler.dcrButton->gameObject().activeSelf());
    EXPECT_EQ(engine.store().GetInt("ActiveIndex", -1), 0);
}

}  // namespace
