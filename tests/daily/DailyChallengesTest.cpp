/*
 * Exercises the daily challenges at three levels: the handler alone on an in-memory store, the
 * saved record as JSON, and the whole feature in an opened world with its panel. The handler-only
 * tests set the UTC clock, step a frame or call Start again, then read the outcome from the
 * handler's fields and from the store keys it writes. Those keys carry state from one Start to the
 * next, so a second Start on the same store stands for another run. The clock has to be set before
 * a handler starts, because the moment of the draw is stored and decides when the set expires.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "daily/DailyChallenge.h"
#include "daily/DailyChallengesHandler.h"
#include "daily/DailyComponents.h"
#include "hero/Player.h"
#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "remote/ABTestHandler.h"
#include "services/GameAnalyticsManager.h"
#include "services/Settings.h"
#include "support/EngineFixture.h"
#include "support/PlayedWorld.h"
#include "ui/UiComponents.h"

namespace {

using game::DailyChallenge;
using game::DailyChallengeDefinition;
using game::DailyChallengesHandler;
using game::DailyChallengeType;
using Moment = engine::UtcClock::Moment;
using namespace std::chrono_literals;

// The parse result is dereferenced unchecked, so the literal has to stay readable. The panel test
// that seeds its own "DCSetTime" repeats this same moment, so change both together.
const Moment kFirstDay = *engine::UtcClock::Parse("2027-01-03T12:00:00Z");
// The start of day `n`: a frame runs on the clock after it is set, so a draw lands a little later.
Moment Day(int n) {
    // Neighbouring days lie 24 h 1 min apart, so Day(2) is 48 h 2 min after the first. A draw
    // stored slightly late is therefore still more than 24 h old when the next day comes.
    return kFirstDay + n * (24h + 1min);
}

// The two `more` values are what the target and reward gain with each further draw of the
// definition. Left at zero, it comes out the same every time.
DailyChallengeDefinition Definition(DailyChallengeType type, int target = 3, int reward = 100,
                                    int moreTarget = 0, int moreReward = 0) {
    return {type, target, reward, moreTarget, moreReward};
}

// Six definitions of six types: three can always be drawn outside yesterday's.
std::vector<DailyChallengeDefinition> SixKinds() {
    return {Definition(DailyChallengeType::Level),
            Definition(DailyChallengeType::Money, 100),
            Definition(DailyChallengeType::KillEnemies, 10),
            Definition(DailyChallengeType::ThrowSpiderWebs, 20),
            Definition(DailyChallengeType::Key),
            Definition(DailyChallengeType::BossKill, 1)};
}

// The handler alone on the engine's in-memory store, on a UTC clock the test sets. A second
// Start is the next run of the game: it reads what the first stored.
class DailyChallengesTest : public testing_support::EngineFixture {
  protected:
    // Components are registered before a test adds a handler, and the clock is set here so that a
    // first Start stamps its draw with exactly kFirstDay.
    DailyChallengesTest() {
        game::RegisterDailyComponents();
        game::RegisterUiComponents();  // the rewarded advert's overlay
        engine.utc().Set(kFirstDay);
    }

    // The object is switched off while the handler is added, so its start-up waits until the
    // definitions are in place. Switching it on loads or draws the set at once, and callers can
    // read activeChallenges without stepping a frame.
    DailyChallengesHandler& Start(std::vector<DailyChallengeDefinition> definitions = SixKinds()) {
        engine::GameObject& object = Create("Daily Challenges");
        object.SetActive(false);
        auto& handler = object.AddComponent<DailyChallengesHandler>();
        handler.challengesDefinitionList = std::move(definitions);
        object.SetActive(true);
        return handler;
    }
    // The clock moves first, so the single frame that follows already sees the new time and can
    // replace an expired set.
    void At(Moment moment) {
        engine.utc().Set(moment);
        engine.Step();
    }
    engine::KeyValueStore& store() { return engine.store(); }
    // A set folds repeated types together, so a size equal to the number of active challenges
    // proves the types all differ.
    std::set<DailyChallengeType> Types(const DailyChallengesHandler& handler) {
        std::set<DailyChallengeType> types;
        for (const DailyChallenge& challenge : handler.activeChallenges)
            types.insert(challenge.type);
        return types;
    }
    // Play reports enough to complete challenge `index`.
    void Complete(DailyChallengesHandler& handler, std::size_t index) {
        // Reports go by type, not by index; they reach just this challenge because active types
        // are distinct. The full target is reported whatever the score so far, and a bad index
        // throws from at().
        DailyChallenge& challenge = handler.activeChallenges.at(index);
        handler.UpdateChallengeAndCheckForCompletion(challenge.type, challenge.scoreToComplete);
    }
};

TEST_F(DailyChallengesTest, AFreshInstallDrawsThreeChallengesOfDifferentTypesAndStoresTheDraw) {
    DailyChallengesHandler& handler = Start();
    ASSERT_EQ(handler.activeChallenges.size(), 3u);
    EXPECT_EQ(Types(handler).size(), 3u);
    // Exact equality holds because no frame has run since the clock was set. An unreadable value
    // gives an empty optional and fails the comparison too.
    EXPECT_EQ(engine::UtcClock::Parse(store().GetString("DCSetTime")), kFirstDay);
    EXPECT_EQ(game::DailyChallengesFromJson(store().GetString("DCJSON"), 3),
              handler.activeChallenges);
    // The default of -1 tells a key that was never written from a stored 0.
    EXPECT_EQ(store().GetInt("IsBigRewardClaimed", -1), 0);
    int sum = 0;
    for (const DailyChallenge& challenge : handler.activeChallenges)
        sum += challenge.reward;
    // The rewards in SixKinds are all 100, so the sum is 300 and the big reward 600.
    EXPECT_EQ(handler.bigReward, 2 * sum);
}

TEST_F(DailyChallengesTest, ASetLastsTwentyFourHoursFromItsDrawAtStartAndWithinAFrame) {
    Start();
    const std::string firstSet = store().GetString("DCJSON");
    // Marks the big reward as claimed, so the test can see the flag survive a restart and then be
    // reset by the next draw.
    store().SetInt("IsBigRewardClaimed", 1);

    engine.utc().Set(kFirstDay + 23h + 59min);
    DailyChallengesHandler& nextRun = Start();
    EXPECT_EQ(store().GetString("DCJSON"), firstSet) << "the next start keeps the set";
    EXPECT_TRUE(nextRun.isBigRewardClaimed);

    // Exactly 24 h counts as expired. The three positions just used are avoided, so the new set
    // holds the other three types and its JSON is bound to differ.
    At(kFirstDay + 24h);
    EXPECT_NE(store().GetString("DCJSON"), firstSet) << "a frame at 24 h replaces it";
    EXPECT_FALSE(nextRun.isBigRewardClaimed);
    EXPECT_EQ(store().GetInt("IsBigRewardClaimed"), 0);
    const Moment drawn = *engine::UtcClock::Parse(store().GetString("DCSetTime"));
    // The clock runs on during the frame, so the stored moment is checked as a range rather than
    // as one value.
    EXPECT_GE(drawn, kFirstDay + 24h);
    EXPECT_LT(drawn, kFirstDay + 24h + 1s) << "the draw is stored as it happens";
}

TEST_F(DailyChallengesTest, YesterdaysPositionsAreNeverDrawnAgainWhileOthersRemain) {
    DailyChallengesHandler& handler = Start();
    for (int day = 1; day <= 30; ++day) {
        // Copied before the clock moves, since the next draw overwrites the handler's list. With
        // six definitions and three used, only the other three positions are left to draw.
        const std::vector<int> yesterday = handler.usedChallengeListIndexes;
        At(Day(day));
        ASSERT_EQ(handler.usedChallengeListIndexes.size(), 3u);
        for (int position : handler.usedChallengeListIndexes)
            EXPECT_EQ(std::count(yesterday.begin(), yesterday.end(), position), 0)
                << "day " << day << " drew position " << position << " again";
        EXPECT_EQ(Types(handler).size(), 3u);
    }
}

TEST_F(DailyChallengesTest, TwoDefinitionsOfOneTypeAreNeverActiveTogether) {
    std::vector<DailyChallengeDefinition> definitions = SixKinds();
    // Positions 6 and 7 repeat the types at positions 0 and 1, so avoiding a repeated position is
    // not enough; the type has to be checked as well.
    definitions.push_back(Definition(DailyChallengeType::Level, 5));
    definitions.push_back(Definition(DailyChallengeType::Money, 500));
    DailyChallengesHandler& handler = Start(definitions);
    for (int day = 1; day <= 30; ++day) {
        At(Day(day));
        EXPECT_EQ(Types(handler).size(), handler.activeChallenges.size());
    }
}

TEST_F(DailyChallengesTest, ADefinitionGrowsOverFourDrawsThenStartsAgain) {
    // Three definitions: every day draws all three, yesterday's as they are the only ones.
    DailyChallengesHandler& handler =
        Start({Definition(DailyChallengeType::Money, 100, 50, 100, 25),
               Definition(DailyChallengeType::Level), Definition(DailyChallengeType::Key)});
    std::vector<int> targets;
    for (int day = 0; day < 5; ++day) {
        // Day 0 was already drawn by Start; stepping it again would not add a draw.
        if (day > 0) At(Day(day));
        for (const DailyChallenge& challenge : handler.activeChallenges)
            if (challenge.type == DailyChallengeType::Money) {
                targets.push_back(challenge.scoreToComplete);
                // At the third draw the target is 300, so the reward is 50 + 25 * 200 / 100 = 100.
                // Multiplying before dividing keeps the integer result exact.
                EXPECT_EQ(challenge.reward, 50 + 25 * (challenge.scoreToComplete - 100) / 100);
                EXPECT_EQ(challenge.challengeName,
                          "赚得 " + std::to_string(challenge.scoreToComplete) + "金币");
            }
    }
    // Each draw adds 100 up to the fourth, and the fifth is back at the base target.
    EXPECT_EQ(targets, (std::vector<int>{100, 200, 300, 400, 100}));
}

TEST_F(DailyChallengesTest, AListThatCannotYieldThreeKeepsFewerAndSaysSo) {
    // Both definitions share one type, so only one can be active. The handler keeps that one and
    // logs an error instead of filling the set with a duplicate.
    DailyChallengesHandler& handler =
        Start({Definition(DailyChallengeType::Level), Definition(DailyChallengeType::Level, 5)});
    EXPECT_EQ(handler.activeChallenges.size(), 1u);
    EXPECT_FALSE(errors.empty());
}

TEST_F(DailyChallengesTest, AReportCompletesItsChallengeAtTheTargetAndLaterOnesAddNothing) {
    DailyChallengesHandler& handler =
        Start({Definition(DailyChallengeType::Money, 100), Definition(DailyChallengeType::Level),
               Definition(DailyChallengeType::Key)});
    // Looks the challenge up on each call because its place in the set depends on the draw. The
    // result is dereferenced unchecked, which holds because all three definitions are needed to
    // fill the set.
    auto money = [&]() -> const DailyChallenge& {
        return *std::find_if(
            handler.activeChallenges.begin(), handler.activeChallenges.end(),
            [](const DailyChallenge& c) { return c.type == DailyChallengeType::Money; });
    };
    handler.UpdateChallengeAndCheckForCompletion(DailyChallengeType::Money, 150);
    EXPECT_TRUE(money().isCompleted);
    // The score keeps the overshoot and is not cut to the target of 100.
    EXPECT_EQ(money().score, 150);
    // The same flag makes the panel open by itself, as the panel test seeding "DCFirstCompleted"
    // shows.
    EXPECT_EQ(store().GetInt("DCFirstCompleted"), 1);
    handler.UpdateChallengeAndCheckForCompletion(DailyChallengeType::Money, 50);
    EXPECT_EQ(money().score, 150) << "a completed challenge takes no more";

    const std::string saved = store().GetString("DCJSON");
    handler.UpdateChallengeAndCheckForCompletion(DailyChallengeType::BossKill, 1);
    EXPECT_EQ(store().GetString("DCJSON"), saved) << "a kind no challenge counts changes nothing";
}

TEST_F(DailyChallengesTest, ClaimsPayEachRewardOnceAndTheBigRewardTwiceTheirSumOnce) {
    DailyChallengesHandler& handler = Start({Definition(DailyChallengeType::Level, 3, 100),
                                             Definition(DailyChallengeType::Key, 3, 200),
                                             Definition(DailyChallengeType::Money, 100, 300)});
    handler.ClaimBigReward();
    EXPECT_EQ(store().GetInt("Coin"), 0) << "no big reward before all three are done";
    for (std::size_t index = 0; index < 3; ++index) {
        Complete(handler, index);
        handler.ClaimReward(static_cast<int>(index));
        // The repeated claim must pay nothing. The rewards of 100, 200 and 300 add up to 600 in
        // whatever order they were drawn.
        handler.ClaimReward(static_cast<int>(index));
    }
    EXPECT_EQ(store().GetInt("Coin"), 600);
    EXPECT_TRUE(handler.isDailyChallengesCompleted);
    handler.ClaimBigReward();
    handler.ClaimBigReward();
    // The big reward is 2 * 600 = 1200 on top of the 600 already paid, and the second claim adds
    // nothing.
    EXPECT_EQ(store().GetInt("Coin"), 1800);
    EXPECT_EQ(store().GetInt("IsBigRewardClaimed"), 1);
}

TEST_F(DailyChallengesTest, AnUnfinishedChallengeIsClaimedThroughAWatchedAdvertOnly) {
    DailyChallengesHandler& handler = Start();
    handler.ClaimReward(0);
    EXPECT_EQ(store().GetInt("Coin"), 0) << "claiming needs the challenge done";

    // No frame is stepped before the checks, so the advert's reward has to arrive within this
    // call. It fills the score up to the target, then marks the challenge claimed and pays it.
    handler.ClaimOrClaimThroughAD(1);
    const DailyChallenge& claimed = handler.activeChallenges[1];
    EXPECT_TRUE(claimed.isCompleted && claimed.isClaimed);
    EXPECT_EQ(claimed.score, claimed.scoreToComplete);
    EXPECT_EQ(store().GetInt("Coin"), claimed.reward);
}

TEST_F(DailyChallengesTest, AnAdvertThatCannotShowGrantsNothing) {
    game::Settings::Set("rewardedAdAvailable", "0");
    DailyChallengesHandler& handler = Start();
    handler.ClaimOrClaimThroughAD(0);
    // The override is set through a static call and would outlast this test, so it is cleared
    // before the checks.
    game::Settings::Clear();
    EXPECT_FALSE(handler.activeChallenges[0].isCompleted);
    EXPECT_EQ(store().GetInt("Coin"), 0);
}

TEST_F(DailyChallengesTest, TheClockSetBackKeepsTheSetAndItsDayRestartsFromNow) {
    DailyChallengesHandler& handler = Start();
    // One step of progress makes the stored set recognisable: a fresh draw, even of the same
    // challenges, would have scores of 0.
    handler.UpdateChallengeAndCheckForCompletion(handler.activeChallenges[0].type, 1);
    const std::string progress = store().GetString("DCJSON");

    engine.utc().Set(kFirstDay - 24h * 30);
    Start();
    EXPECT_EQ(store().GetString("DCJSON"), progress);
    // The stored moment would now lie 30 days ahead and keep the set alive for 31 days, so the
    // start replaces it with the current time.
    EXPECT_EQ(engine::UtcClock::Parse(store().GetString("DCSetTime")), kFirstDay - 24h * 30);

    At(kFirstDay - 24h * 30 + 23h);
    EXPECT_EQ(store().GetString("DCJSON"), progress);
    // Minus 29 days is 24 h after the rewritten moment, so the set expires here, long before
    // kFirstDay comes round again.
    At(kFirstDay - 24h * 29);
    EXPECT_NE(store().GetString("DCJSON"), progress) << "a day from the moment it went back";
}

// One store key and the unusable value put in it. `name` becomes part of the test's name, so it
// must be unique and hold only letters, digits or underscores.
struct DamagedKey {
    const char* name;
    const char* key;
    const char* value;
};

class DailyChallengesDamagedKeyTest : public DailyChallengesTest,
                                      public testing::WithParamInterface<DamagedKey> {};

// The first Start fills the store properly, then one key is overwritten. The second Start comes
// only an hour later, so a new set would be due to the damage and not to age.
TEST_P(DailyChallengesDamagedKeyTest, LeavesThreeChallengesAndAReadableStore) {
    Start();
    const std::string firstSet = store().GetString("DCJSON");
    store().SetString(GetParam().key, GetParam().value);
    engine.utc().Set(kFirstDay + 1h);
    DailyChallengesHandler& handler = Start();
    EXPECT_EQ(handler.activeChallenges.size(), 3u);
    EXPECT_TRUE(game::DailyChallengesFromJson(store().GetString("DCJSON"), 3));
    EXPECT_TRUE(engine::UtcClock::Parse(store().GetString("DCSetTime")));
    EXPECT_TRUE(game::UseCountsFromJson(store().GetString("DCChallengesUsedMapJSON")));
}

// The cases cover text that is not JSON, a list shorter than three, an unknown type beside empty
// records, an unreadable date, an array in place of an object, and an index list with a word, a
// gap and a number too large for a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Keys, DailyChallengesDamagedKeyTest,
    testing::Values(
        DamagedKey{"NotJson", "DCJSON", "{oops"},
        DamagedKey{
            "TwoChallenges", "DCJSON",
            R"([{"challengeName":"a","type":0,"scoreToComplete":3,"reward":1,"score":0,"isClaimed":false,"isCompleted":false}])"},
        DamagedKey{
            "TypeOutOfRange", "DCJSON",
            R"([{"challengeName":"a","type":99,"scoreToComplete":3,"reward":1,"score":0,"isClaimed":false,"isCompleted":false},{},{}])"},
        DamagedKey{"UnreadableDrawMoment", "DCSetTime", "yesterday"},
        DamagedKey{"UseCountsNotAnObject", "DCChallengesUsedMapJSON", "[1,2]"},
        DamagedKey{"UsedIndexesGarbage", "DCUsedIndexes", "1,x,,99999999999"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DailyChallengeRecordTest, SavedChallengesKeepTheirMembersInOrderWithTypesAsNumbers) {
    // The second argument counts the growth steps: the target is 10 + 2 * 5 = 20 and the reward
    // 150 + 2 * 50 = 250.
    DailyChallenge challenge =
        DailyChallenge::From(Definition(DailyChallengeType::KillEnemies, 10, 150, 5, 50), 2);
    EXPECT_EQ(challenge.challengeName, "淘汰 20 敌人");
    EXPECT_EQ(challenge.reward, 250);
    // Compared as exact text, so reordering the members or renumbering the types fails here.
    EXPECT_EQ(game::DailyChallengesToJson({challenge}),
              R"([{"challengeName":"淘汰 20 敌人","type":6,"scoreToComplete":20,"reward":250,)"
              R"("score":0,"isClaimed":false,"isCompleted":false}])");
}

// The feature in a world of the game's content: the HUD's panel, its buttons and the switch.
class DailyChallengesPanelTest : public testing_support::PlayedWorldFixture {
  protected:
    static constexpr glm::vec2 kOpenButton{460, 699};

    // Instance is dereferenced unchecked, so a world must be open before this is called.
    DailyChallengesHandler& Handler() { return *DailyChallengesHandler::Instance; }
    // A world opened by name registers no switch defaults: "DC1" is seeded on, as a player's
    // start has it.
    void OpenWorld(std::vector<std::string> storeSeeds = {},
                   std::vector<std::string> remoteSeeds = {"DC1=1"}) {
        // Set before the world opens, so the handler's draw is stamped with kFirstDay and the
        // countdown starts from a full day.
        engine.utc().Set(kFirstDay);
        Open("World1V1", std::move(storeSeeds), std::move(remoteSeeds), false);
    }
};

TEST_F(DailyChallengesPanelTest, TheStartMenusButtonOpensThreeRowsAndATimerNearADay) {
    OpenWorld();
    ASSERT_TRUE(DailyChallengesHandler::Instance);
    EXPECT_FALSE(Handler().dcPanel->activeSelf());
    Tap(kOpenButton);
    EXPECT_TRUE(Handler().dcPanel->activeSelf());
    EXPECT_EQ(engine.store().GetInt("DCFirstTimeDone"), 1);
    // Opening and tapping take a few frames, so slightly less than 24 h remains, shown in whole
    // seconds.
    EXPECT_EQ(Handler().timer->text, "23:59:59");
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_EQ(Handler().challengeText[index]->text,
                  Handler().activeChallenges[index].challengeName);
        EXPECT_EQ(Handler()
                      .challengeButton[index]
                      ->gameObject()
                      .child(0)
                      ->GetComponent<engine::Text>()
                      ->text,
                  "免费！");
    }
}

TEST_F(DailyChallengesPanelTest, ACompletedChallengeReadsItsProgressFullAndClaimable) {
    OpenWorld();
    const DailyChallenge& first = Handler().activeChallenges[0];
    // Reports 5 beyond the target: the bar stops at full while the text shows the real score, such
    // as "08/03" for a target of 3.
    Handler().UpdateChallengeAndCheckForCompletion(first.type, first.scoreToComplete + 5);
    EXPECT_EQ(Handler().challengeProgressFill[0]->fillAmount, 1.0f);
    EXPECT_EQ(Handler().challengeProgressText[0]->text,
              fmt::format("{:02}/{:02}", first.scoreToComplete + 5, first.scoreToComplete));
    engine::GameObject& button = Handler().challengeButton[0]->gameObject();
    EXPECT_EQ(button.child(0)->GetComponent<engine::Text>()->text, "领取");
    EXPECT_FALSE(button.child(1)->activeSelf()) << "no advert needed";
    EXPECT_TRUE(Handler().openDCButton->gameObject().child(0)->activeSelf()) << "the badge";
}

TEST_F(DailyChallengesPanelTest, ThePanelOpensByItselfOnceAfterTheFirstCompletion) {
    OpenWorld({"DCFirstCompleted=1"});
    // Runs frames without a tap; the seeded flag alone has to open the panel.
    StepSeconds(0.5f);
    EXPECT_TRUE(Handler().dcPanel->activeSelf());
    EXPECT_EQ(engine.store().GetInt("DCFirstTimeDone"), 1);
}

TEST_F(DailyChallengesPanelTest, PlayAdvancesTheChallengesItReports) {
    const std::string set =
        R"(DCJSON=[{"challengeName":"完成 3 关卡","type":0,"scoreToComplete":3,"reward":100,)"
        R"("score":0,"isClaimed":false,"isCompleted":false},{"challengeName":"淘汰 10 敌人",)"
        R"("type":6,"scoreToComplete":10,"reward":150,"score":0,"isClaimed":false,)"
        R"("isCompleted":false},{"challengeName":"投   20 蜘蛛网  ","type":13,)"
        R"("scoreToComplete":20,"reward":100,"score":0,"isClaimed":false,"isCompleted":false}])";
    engine.utc().Set(kFirstDay);
    // The stored draw moment equals the clock, so the seeded set is brand new and is kept, which
    // fixes the types and their order for the checks below.
    Open("World1V1", {set, "DCSetTime=2027-01-03T12:00:00.000Z", "Level=3"}, {"DC1=1"});
    // Confirms that the seeded set was loaded and not replaced by a draw before play starts to
    // count.
    ASSERT_EQ(Handler().activeChallenges[1].type, DailyChallengeType::KillEnemies);
    ASSERT_TRUE(ClearGroup());
    EXPECT_GT(Handler().activeChallenges[1].score, 0) << "the group's enemies were killed";
    // The start scene's analytics manager, which lives for the whole run: a win is sent through it.
    engine.persistentScene().CreateObject("Analytics").AddComponent<game::GameAnalyticsManager>();
    game::Player::Instance->RealWin();
    EXPECT_EQ(Handler().activeChallenges[0].score, 1) << "a level won";
    // Reading the set back shows that progress is saved as it is reported, without waiting for the
    // game to close.
    const auto saved = game::DailyChallengesFromJson(engine.store().GetString("DCJSON"), 3);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, Handler().activeChallenges);
}

TEST_F(DailyChallengesPanelTest, NothingIsReportedWhileTheSwitchIsOff) {
    OpenWorld({}, {"DC1=0"});
    ASSERT_TRUE(game::ABTestHandler::Instance);
    EXPECT_FALSE(game::ABTestHandler::Instance->isDCVariantEnabled);
    const std::string saved = engine.store().GetString("DCJSON");
    // Reports each type, so the three active ones are certain to be among them whatever was drawn;
    // one report let through would change a score in the stored JSON.
    for (int type = 0; type < game::kDailyChallengeTypeCount; ++type)
        DailyChallengesHandler::Report(static_cast<DailyChallengeType>(type), 1000);
    EXPECT_EQ(engine.store().GetString("DCJSON"), saved);
}

}  // namespace
