// What the services keep while an engine runs is the engine's: a second engine in the same
// process, as the next test or the next run of the game, starts as a fresh install.
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/window/Links.h"
#include "remote/AirGameVersionManager.h"
#include "services/Attribution.h"
#include "services/GameAnalyticsManager.h"
#include "services/InAppReview.h"
#include "services/Settings.h"
#include "services/VexloMax.h"
#include "services/VexloRemoteConfig.h"
#include "support/CaseName.h"
#include "ui/RatePopupHandler.h"

namespace {

// One piece of engine-held state: how to change it and how to tell that it was changed. The
// members are plain function pointers, so the lambdas in the table cannot capture anything; what
// they need comes through the engine argument or static calls. The seen function must give false
// on a fresh engine, or both tests fail for that case.
struct StateCase {
    const char* name;
    // Leaves a mark in the running engine's state.
    void (*set)(engine::Engine& engine);
    // Whether the mark is there.
    bool (*seen)();
};

const StateCase kStateCases[] = {
    {"Settings", [](engine::Engine&) { game::Settings::Set("supportMail", "a@example.com"); },
     [] { return !game::Settings::Get("supportMail").empty(); }},
    {"RemoteValues",
     [](engine::Engine& engine) {
         // Leaves a default, a fetched value and the fetch itself behind. The check below joins
         // its two conditions with "or", so either one surviving into another engine is enough to
         // fail.
         game::VexloRemoteConfig::SetDefaultValues({{"DC1", game::RemoteValue("1")}});
         game::VexloRemoteConfig::SetFetchedValue("FTUE", game::RemoteValue("0"));
         game::VexloRemoteConfig::FetchValues(engine, nullptr);
     },
     [] {
         return game::VexloRemoteConfig::HasFetched() ||
                !game::VexloRemoteConfig::GetValuesDictionary().empty();
     }},
    {"LevelProgressions",
     [](engine::Engine&) {
         game::GameAnalyticsManager::AddProgression({0, "Level 1"});
     },
     [] { return !game::GameAnalyticsManager::v_LevelsProgressions().empty(); }},
    {"TrackedAttribution",
     [](engine::Engine& engine) {
         game::Settings::Set("attributionToken", "token");
         game::Attribution::TrackEvent(engine, "attributionToken");
     },
     [] { return !game::Attribution::trackedEvents().empty(); }},
    {"GameVersionScenes",
     [](engine::Engine& engine) {
         // GameVersion returns a reference, so the version is written straight into the state. The
         // prepared scene lists are a second mark beside it, and the check looks for both.
         game::AirGameVersionManager::GameVersion() = 1;
         game::AirGameVersionManager::PrepareScenes(engine);
     },
     [] {
         return game::AirGameVersionManager::GameVersion() != 0 ||
                game::AirGameVersionManager::OnCache();
     }},
    {"AdvertConsent",
     [](engine::Engine& engine) {
         game::VexloMax::SetHasUserConsent(engine, true);
         game::VexloMax::InitializeAds(engine, false);
     },
     [] { return game::VexloMax::hasUserConsent() || game::VexloMax::adsInitialized(); }},
    {"ReviewLaunches",
     [](engine::Engine&) { game::InAppReview::LaunchReviewFlow(game::ReviewInfo{1}); },
     [] { return game::InAppReview::launched() != 0; }},
    {"RatePromptSession",
     [](engine::Engine&) {
         // Both accessors return references into the state, so a flag and a counter are marked
         // here without any prompt being shown.
         game::RatePopupHandler::isSessionSet() = true;
         ++game::RatePopupHandler::scenesLoadedCount();
     },
     [] {
         return game::RatePopupHandler::isSessionSet() ||
                game::RatePopupHandler::scenesLoadedCount() != 0;
     }},
    {"AudioVolume", [](engine::Engine&) { engine::AudioListener::SetVolume(0.25f); },
     [] { return engine::AudioListener::volume() != 1.0f; }},
    {"OpenedPages", [](engine::Engine&) { engine::OpenLink("https://example.com/help"); },
     [] { return !engine::OpenedPages().empty(); }},
};

class EngineStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(EngineStateTest, ASecondEngineStartsClean) {
    {
        // The inner scope destroys the first engine before the second is built, so the two never
        // overlap. The mark is asserted while the first still runs; without that, a setter that
        // did nothing would let the test pass.
        engine::Engine first;
        GetParam().set(first);
        ASSERT_TRUE(GetParam().seen()) << "the mark is left in the running engine";
    }
    // The check needs a living engine, because the state it reads belongs to one.
    engine::Engine second;
    EXPECT_FALSE(GetParam().seen());
}

TEST_P(EngineStateTest, TheNewestEngineAliveHoldsTheState) {
    // Here the engines do overlap. The mark is set while both are alive and must land in the
    // inner, newer one. Once that is destroyed, the check reads the outer engine's state, which
    // was never marked. A mark that had gone to the outer engine would still be seen.
    engine::Engine outer;
    {
        engine::Engine inner;
        GetParam().set(inner);
        ASSERT_TRUE(GetParam().seen());
    }
    EXPECT_FALSE(GetParam().seen()) << "the inner engine's state went with it";
}

INSTANTIATE_TEST_SUITE_P(Services, EngineStateTest, ::testing::ValuesIn(kStateCases),
                         testing_support::CaseName{});

}  // namespace
