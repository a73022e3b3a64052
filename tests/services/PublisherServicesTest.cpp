/*
 * Starts the game's services on a test engine and checks what they leave in the key-value store,
 * the list of tracked events and the event log. The fixture's Start builds the service objects and
 * steps one frame, so a test writes the settings and stored keys it needs before Start and reads
 * the results after it. The consent cases go on to answer the panel; other tests raise advert
 * revenue, queue progression records or step many frames. The last test drives an event log of its
 * own, without an engine.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "services/Attribution.h"
#include "services/DateText.h"
#include "services/EventLog.h"
#include "services/GameAnalyticsManager.h"
#include "services/Settings.h"
#include "services/VexloAdjustMaxEvent.h"
#include "services/VexloGdpr.h"
#include "services/VexloManager.h"
#include "services/VexloMax.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"
#include "support/WorldScenes.h"

namespace {

using game::Settings;
using game::VexloMax;
using std::chrono::system_clock;

// The services as the start scene holds them, with the event log in a folder of the test's own.
class PublisherServicesTest : public testing_support::EngineFixture {
  protected:
    engine::KeyValueStore& store() { return engine.store(); }
    // The start scene's services, started by their first frame.
    void Start(bool withPanel = true) {
        {
            // The inner scope ends the batch before the frame below is stepped, and by then
            // VexloGdpr already has its panel assigned.
            engine::Engine::CreationBatch batch(engine);
            engine::GameObject& services = Create("Services");
            services.AddComponent<game::VexloManager>();
            services.AddComponent<game::VexloAdjustMaxEvent>();
            if (withPanel) {
                engine::GameObject& consent = Create("Consent Panel");
                engine::GameObject& panel = Create("Panel", &consent);
                // The panel starts hidden, so if PanelShown is true after Start, the start itself
                // has shown it. The component sits on the parent object, which stays active while
                // the panel is hidden.
                panel.SetActive(false);
                consent.AddComponent<game::VexloGdpr>().panel = &panel;
            }
        }
        engine.Step();
    }
    // The check of Instance guards the dereference for starts made without a consent panel, where
    // the answer is simply false.
    bool PanelShown() const {
        return game::VexloGdpr::Instance && game::VexloGdpr::Instance->panel->activeSelf();
    }
    // The event log's lines so far.
    std::vector<nlohmann::json> Events() {
        // The flush comes first so that the events appended so far are in the file when it is
        // read. Each line has to be a whole JSON text, since parse throws on anything else and so
        // fails the test.
        log.Flush();
        std::vector<nlohmann::json> events;
        std::ifstream file(log.path());
        for (std::string line; std::getline(file, line);)
            events.push_back(nlohmann::json::parse(line));
        return events;
    }
    // Gives one entry for each event of the kind, in log order: its "event" field, failing that
    // its "status", failing that an empty text. An event with neither field still adds an entry,
    // so the size of the result is the number of events of that kind.
    std::vector<std::string> EventNames(const std::string& kind) {
        std::vector<std::string> names;
        for (const nlohmann::json& event : Events()) {
            // The event is const, so operator[] cannot add a missing key: each logged line must
            // have a "kind".
            if (event["kind"] == kind)
                names.push_back(event.value("event", event.value("status", "")));
        }
        return names;
    }

    testing_support::TempFolder folder;
    // The log's path is built from `folder`, which therefore has to be declared before it.
    game::EventLog& log = engine.AddSystem<game::EventLog>(folder / "events.jsonl");
};

// One start and its expected outcome. An empty needGdpr or gdprAnswered means that the key must be
// absent from the store, which is not the same as a stored 0.
struct ConsentCase {
    std::string name;
    std::string consentState;  // the local provider's setting
    bool withPanel;
    std::optional<int> storedNeed;  // "NeedGDPR" from an earlier start
    // This also settles what the panel must do: 0 and 1 require it to be shown after the start, -1
    // requires it to be hidden or absent.
    int answer;                     // 1 accept, 0 refuse, -1 nothing asked
    std::optional<int> needGdpr, gdprAnswered;
    bool consent, advertsStarted;
};

class ConsentTest : public PublisherServicesTest,
                    public testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTest, ConsentIsSettledOnceAndAdvertsStartWhenItIs) {
    const ConsentCase& c = GetParam();
    Settings::Set("consentState", c.consentState);
    if (c.storedNeed) store().SetInt("NeedGDPR", *c.storedNeed);
    // A comparison with an empty optional is false, so only the case with an earlier need of 1
    // gets a stored consent. "GDPRAnswered" is left unset there, and the case expects it to be
    // still unset after the start.
    if (c.storedNeed == 1) store().SetInt("GDPRConsent", 1);
    Start(c.withPanel);
    EXPECT_EQ(PanelShown(), c.answer >= 0);
    if (c.answer >= 0) {
        EXPECT_FALSE(VexloMax::adsInitialized()) << "adverts wait for the answer";
        if (c.answer == 1) {
            game::VexloGdpr::Instance->Accept();
        } else {
            game::VexloGdpr::Instance->Refuse();
        }
        EXPECT_FALSE(PanelShown());
    }
    // Turns a missing key into nullopt, so that a key that was not written cannot pass for one
    // that holds GetInt's default.
    auto stored = [&](const char* key) {
        return store().HasKey(key) ? std::optional<int>(store().GetInt(key)) : std::nullopt;
    };
    EXPECT_EQ(stored("NeedGDPR"), c.needGdpr);
    EXPECT_EQ(stored("GDPRAnswered"), c.gdprAnswered);
    EXPECT_EQ(VexloMax::hasUserConsent(), c.consent);
    EXPECT_EQ(VexloMax::adsInitialized(), c.advertsStarted);
    // The message is built only when the check fails, which is when there is a first error to
    // show.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// With "applies" and no earlier need, the need is stored as 1 and "GDPRAnswered" becomes 1 on
// either answer; without a panel nobody can answer, so it stands at 0 and adverts stay off.
// "doesNotApply" stores a need of 0 and counts as consent. "unknown" stores neither key, yet
// adverts start, without consent.
INSTANTIATE_TEST_SUITE_P(
    Branches, ConsentTest,
    testing::Values(
        ConsentCase{
            "AppliesThePanelAsksAndAnAcceptGivesConsent", "applies", true, {}, 1, 1, 1, true, true},
        ConsentCase{"AppliesAndARefusalStartsAdvertsWithoutConsent",
                    "applies",
                    true,
                    {},
                    0,
                    1,
                    1,
                    false,
                    true},
        ConsentCase{
            "AppliesWithoutAPanelLeavesAdvertsOff", "applies", false, {}, -1, 1, 0, false, false},
        ConsentCase{
            "DoesNotApplyIsConsentAndIsStored", "doesNotApply", true, {}, -1, 0, {}, true, true},
        ConsentCase{"UnknownIsNoConsentAndTheQuestionStaysOpen",
                    "unknown",
                    true,
                    {},
                    -1,
                    {},
                    {},
                    false,
                    true},
        ConsentCase{"AnEarlierAnswerIsNotAskedAgain", "applies", true, 1, -1, 1, {}, true, true}),
    testing_support::CaseName{});

TEST_F(PublisherServicesTest, AFirstStartCreatesTheStartKeysAndSendsNoRetentionEvent) {
    Settings::Set("consentState", "doesNotApply");
    Start();
    const auto first = game::ParseDateText(store().GetString("dateFirstCo"));
    ASSERT_TRUE(first);
    // The date is written during Start and compared afterwards, so a small difference is allowed
    // for the time between and for rounding in the text.
    EXPECT_LE(std::chrono::abs(*first - system_clock::now()), std::chrono::seconds(2));
    EXPECT_EQ(store().GetString("dateLastCo"), store().GetString("dateFirstCo"));
    for (const char* key : {"nbSession", "nbRV", "sessionLenght", "playtime"}) {
        EXPECT_TRUE(store().HasKey(key)) << key;
        // The default of -1 keeps a missing key from passing as the expected 0.
        EXPECT_EQ(store().GetInt(key, -1), 0) << key;
    }
    EXPECT_TRUE(game::Attribution::trackedEvents().empty());
}

TEST_F(PublisherServicesTest, TheDayThreeRetentionEventIsSentOnceAndStartsOfADayAreCounted) {
    Settings::Set("adjustTokenRet3", "t3");
    // The extra minute puts the first start clearly beyond three whole days, even if the date text
    // drops fractions of a second.
    const auto threeDaysAgo =
        system_clock::now() - std::chrono::hours(72) - std::chrono::minutes(1);
    store().SetString("dateFirstCo", game::DateText(threeDaysAgo));
    store().SetString("dateLastCo", game::DateText(system_clock::now() - std::chrono::hours(2)));
    store().SetInt("nbSession", 4);
    Start();
    // This stored key begins with a capital letter, unlike the setting "adjustTokenRet3", whose
    // name is what trackedEvents and the log hold.
    EXPECT_EQ(store().GetInt("AdjustTokenRet3"), 3);
    EXPECT_EQ(game::Attribution::trackedEvents(), std::vector<std::string>{"adjustTokenRet3"});
    EXPECT_EQ(store().GetInt("nbSession"), 5) << "the same day as the last start";

    // A second start the same day: counted, and nothing more sent.
    store().DeleteKey("sessionLenght");
    // Removing the component and stepping a frame clears away the first counter before the second
    // is created. No frame follows the new component, so the count has to go from 5 to 6 as it is
    // added.
    game::VexloAdjustMaxEvent* counted = engine.FindObjectOfType<game::VexloAdjustMaxEvent>();
    engine.Destroy(*counted);
    engine.Step();
    Create("Services Again").AddComponent<game::VexloAdjustMaxEvent>();
    EXPECT_EQ(game::Attribution::trackedEvents().size(), 1u);
    EXPECT_EQ(store().GetInt("nbSession"), 6);
    EXPECT_EQ(EventNames("attribution"),
              (std::vector<std::string>{"adjustTokenRet3", "initialised"}))
        << "the log names the token's setting, never the token";
}

TEST_F(PublisherServicesTest, ANewDayResetsTheStartsAndAnUnreadableDateCountsAsAbsent) {
    store().SetString("dateFirstCo", "yesterday-ish");
    store().SetString("dateLastCo", game::DateText(system_clock::now() - std::chrono::hours(30)));
    store().SetInt("nbSession", 4);
    // A value other than 0 shows which path was taken: the unreadable first date makes this a
    // first start, which sets playtime back to 0.
    store().SetInt("playtime", 77);
    Start();
    EXPECT_EQ(store().GetInt("nbSession"), 0);
    EXPECT_EQ(store().GetInt("playtime"), 0) << "taken for a first start";
    EXPECT_TRUE(game::ParseDateText(store().GetString("dateFirstCo")));
    EXPECT_EQ(errors,
              std::vector<std::string>{
                  "VexloAdjustMaxEvent: \"dateFirstCo\" holds no date; it counts as absent"});
}

TEST_F(PublisherServicesTest, EachWatchedRewardedAdvertIsCountedWithItsMilestones) {
    Settings::Set("adjustEventRewardedID", "rw");
    Settings::Set("nbRV1Token", "five");
    // From 3, the two rewarded adverts bring the count to 4 and then 5, while the banner between
    // them leaves it alone. The step to 5 also sends "nbRV1Token", after that advert's own
    // "adjustEventRewardedID".
    store().SetInt("nbRV", 3);
    Start();
    game::VexloMax::onAdRevenuePaid.Raise({"REWARDED", "local", "unit", "Revive", 0.0});
    game::VexloMax::onAdRevenuePaid.Raise({"BANNER", "local", "unit", "Menu", 0.0});
    game::VexloMax::onAdRevenuePaid.Raise({"REWARDED", "local", "unit", "Revive", 0.0});
    EXPECT_EQ(store().GetInt("nbRV"), 5);
    EXPECT_EQ(
        game::Attribution::trackedEvents(),
        (std::vector<std::string>{"adjustEventRewardedID", "adjustEventRewardedID", "nbRV1Token"}));
    // The sum is 1 + 3 + 3: the banner sends no tracked event, but its revenue is logged like the
    // other two.
    EXPECT_EQ(EventNames("attribution").size(), 7u) << "initialised, three events, three revenues";
}

TEST_F(PublisherServicesTest, TheIdsEventHoldsDigestsOfTheDeviceIdentifiersOnly) {
    Start();
    std::ifstream idFile("/etc/machine-id");
    std::string machine;
    std::getline(idFile, machine);
    bool found = false;
    for (const nlohmann::json& event : Events()) {
        const std::string line = event.dump();
        // An empty text is found at position 0 of any line, so the check has to be skipped when no
        // machine id could be read. Otherwise it covers all logged lines, not just the "IDs"
        // event.
        if (!machine.empty()) {
            EXPECT_EQ(line.find(machine), std::string::npos) << line;
        }
        // The kind is tested first, so "event" is looked up only in design events.
        if (event["kind"] != "design" || event["event"] != "IDs") continue;
        found = true;
        for (const char* field : {"AdjustID", "MaxID"})
            EXPECT_EQ(event["fields"][field].get<std::string>().size(), 32u) << field;
        EXPECT_NE(event["fields"]["AdjustID"], event["fields"]["MaxID"]);
    }
    EXPECT_TRUE(found);
}

TEST_F(PublisherServicesTest, ProgressionRecordsAreSentInTheOrderTheyWereQueued) {
    Start();
    // State 0 is sent as Start, 1 as Complete and 2 as Fail. The 7 matches none of them, so four
    // of these five records go out.
    game::GameAnalyticsManager::AddProgression({0, "Level 11"});
    game::GameAnalyticsManager::AddProgression({7, "Level 11"});
    game::GameAnalyticsManager::AddProgression({2, "Level 11"});
    game::GameAnalyticsManager::AddProgression({0, "Level 12"});
    game::GameAnalyticsManager::AddProgression({1, "Level 12"});
    // Queued records are sent during later frames. The check at the end that the queue is empty
    // shows that 40 frames were enough.
    for (int frame = 0; frame < 40; ++frame)
        engine.Step();
    std::vector<std::string> sent;
    for (const nlohmann::json& event : Events()) {
        if (event["kind"] == "progression")
            sent.push_back(event["status"].get<std::string>() + " " +
                           event["level"].get<std::string>());
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"Start Level 11", "Fail Level 11", "Start Level 12",
                                              "Complete Level 12"}))
        << "a state other than 0, 1 or 2 is dropped";
    EXPECT_TRUE(game::GameAnalyticsManager::v_LevelsProgressions().empty());
}

TEST_F(PublisherServicesTest, PreBiddingThatNeverAnswersIsWaitedForSixSecondsAtMost) {
    Settings::Set("preBiddingAvailable", "0");
    // Consent is settled without a question here, so the wait for pre-bidding is all that holds
    // the adverts back.
    Settings::Set("consentState", "doesNotApply");
    Start();
    game::VexloManager& manager = *game::VexloManager::_instance;
    EXPECT_FALSE(VexloMax::adsInitialized());
    // At 60 frames a second these 362 frames last just over six seconds, so the wait has run out
    // by the end of the loop.
    for (int frame = 0; frame < 6 * 60 + 2; ++frame)
        engine.Step();
    EXPECT_TRUE(VexloMax::adsInitialized());
    EXPECT_FALSE(manager.useAmazonAds);
}

TEST_F(PublisherServicesTest, ASecondFacadeDestroysItselfAndTheServicesStartOnce) {
    int started = 0;
    // The subscription has to come before Start, which is when the event is raised for the first
    // time.
    game::VexloManager::onServicesStarted.Subscribe([&] { ++started; });
    Start();
    Create("Second Services").AddComponent<game::VexloManager>();
    engine.Step();
    engine.Step();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(engine.FindObjectsOfType<game::VexloManager>().size(), 1u);
    // The event is static and its subscriber refers to the local `started`, so it must be cleared
    // before this test returns. The checks above are EXPECT and not ASSERT, so a failure there
    // still reaches this line.
    game::VexloManager::onServicesStarted.Clear();
}

TEST(EventLogTest, APastItsBoundsFileMovesAsideAndAppendingNeverWaits) {
    testing_support::TempFolder folder;
    const std::string path = folder / "events.jsonl";
    {
        game::EventLog log(path, 100, 1000);
        // With its newline a line takes 31 bytes, or 32 for e10 and e11. Three lines fit within
        // 100 bytes, and all twelve come to 374, well past the bound.
        for (int i = 0; i < 12; ++i)
            log.Append(R"({"kind":"design","event":"e)" + std::to_string(i) + R"("})");
        log.Flush();
    }
    // With an error code, file_size does not throw for a missing file but returns the largest
    // possible value, which fails the check below.
    std::error_code error;
    EXPECT_LE(std::filesystem::file_size(path, error), 100u);
    EXPECT_TRUE(std::filesystem::exists(path + ".old"));
    std::ifstream file(path);
    std::string last;
    for (std::string line; std::getline(file, line);)
        last = line;
    // The newest line must be in the current file, not in the one moved aside.
    EXPECT_EQ(last, R"({"kind":"design","event":"e11"})");
}

}  // namespace
