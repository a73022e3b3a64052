/*
 * Checks what the remote switches do to a scene and how an advert provider is chosen. Switch
 * values are stored first and the handler is created afterwards, because it reads them during its
 * own creation and then sets its flags, enables components and turns the outline on or off. The
 * advert tests call the choice directly for given countries, then once through a country request
 * that fails. Both fixtures wire the component's object pointers inside a creation batch, so that
 * they are in place when creation runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/render/RenderFeatures.h"
#include "remote/ABTestHandler.h"
#include "remote/AdVarianteAB.h"
#include "services/Settings.h"
#include "services/VexloRemoteConfig.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/WorldScenes.h"

namespace {

using game::ABTestHandler;
using game::VexloRemoteConfig;

// Stands in for a switched feature's component (daily challenges, the rating prompt, ...).
class SwitchedFeature : public engine::Component {};

// A menu scene: the switched features as authored (the daily challenges enabled with their
// button shown, every other feature disabled), the renderer's outline off.
class SwitchesTest : public testing_support::EngineFixture {
  protected:
    SwitchedFeature& Feature(const std::string& name, bool enabled) {
        auto& feature = Create(name).AddComponent<SwitchedFeature>();
        feature.SetEnabled(enabled);
        return feature;
    }
    // The handler, created once the switches answer `values`.
    ABTestHandler& Read(const std::vector<std::pair<std::string, std::string>>& values) {
        // The values must be stored before the component is added: the handler acts on them in its
        // creation and the tests do not ask it to read again.
        for (const auto& [key, value] : values)
            VexloRemoteConfig::SetFetchedValue(key, value);
        // The batch holds creation back until this function returns. By then the pointers below
        // are set, and the caller receives a handler that has already applied the switches.
        engine::Engine::CreationBatch batch(engine);
        ABTestHandler& handler = Create("Switches").AddComponent<ABTestHandler>();
        handler.dailyChallengesHandler = &daily;
        handler.dcBtn = &dcButton;
        handler.keyFTUEHandler = &keyGuide;
        handler.skinFTUEHandler = &skinGuide;
        handler.ratePopupHandler = &rating;
        handler.unlockRandomSkinHandler = &randomSkins;
        handler.dailyConnectionRewardsHandler = &calendar;
        return handler;
    }

    // These initialisers run in the order written and use the engine of the base fixture, which is
    // already built. The references are to objects the engine owns, and they exist before a test
    // calls Read.
    engine::RenderFeatures& features = engine.AddSystem<engine::RenderFeatures>();
    SwitchedFeature& daily = Feature("Daily Challenges", true);
    engine::GameObject& dcButton = Create("DC Button");
    SwitchedFeature& keyGuide = Feature("Key Guide", false);
    SwitchedFeature& skinGuide = Feature("Skin Guide", false);
    SwitchedFeature& rating = Feature("Rating", false);
    SwitchedFeature& randomSkins = Feature("Random Skins", false);
    SwitchedFeature& calendar = Feature("Calendar", false);
};

TEST_F(SwitchesTest, DailyChallengesSwitchedOffAreDisabledAndTheirButtonHiddenThoughAuthoredOn) {
    // The daily challenges are the one feature that a "0" turns off. The fixture authors them
    // enabled with the button shown, so both must have been changed by the handler.
    const ABTestHandler& handler = Read({{"DC1", "0"}});
    EXPECT_FALSE(handler.isDCVariantEnabled);
    EXPECT_FALSE(daily.enabled());
    EXPECT_FALSE(dcButton.activeSelf());
}

TEST_F(SwitchesTest, EveryFeatureSwitchedOnIsEnabledAndFlagged) {
    const ABTestHandler& handler = Read({{"DC1", "1"},
                                         {"FTUE", "1"},
                                         {"RateApp", "1"},
                                         {"RandomSkinUnlock", "1"},
                                         {"DailyConnectionRewards", "1"},
                                         {"BonusLevels", "1"},
                                         {"BossRedesign", "1"},
                                         {"ImprovedHaptics", "1"},
                                         {"NewObjectInteraction", "1"}});
    // The name is printed on failure, since the loop would otherwise not tell which feature stayed
    // disabled.
    for (const SwitchedFeature* feature :
         {&daily, &keyGuide, &skinGuide, &rating, &randomSkins, &calendar})
        EXPECT_TRUE(feature->enabled()) << feature->gameObject().name();
    EXPECT_TRUE(dcButton.activeSelf());
    for (const bool flag :
         {handler.isDCVariantEnabled, handler.isFTUEVariantEnabled, handler.isRateAppVariantEnabled,
          handler.isRandomSkinUnlockVariantEnabled, handler.isDailyConnectionRewardsVariantEnabled,
          handler.isBonusLevelsVariantEnabled, handler.isBossRedesignVariantEnabled,
          handler.isImprovedHapticsVariantEnabled, handler.isNewObjectInteractionVariantEnabled})
        EXPECT_TRUE(flag);
}

TEST_F(SwitchesTest, SwitchedOffFeaturesStayAsAuthored) {
    // Enabled by hand before the switches are read, so a handler that wrote the switch's value
    // straight into the component would turn it off and fail here.
    skinGuide.SetEnabled(true);
    const ABTestHandler& handler = Read({{"FTUE", "0"}, {"RateApp", "0"}});
    EXPECT_TRUE(skinGuide.enabled()) << "switch-off disables nothing but the daily challenges";
    EXPECT_FALSE(keyGuide.enabled());
    EXPECT_FALSE(rating.enabled());
    EXPECT_FALSE(handler.isFTUEVariantEnabled || handler.isRateAppVariantEnabled);
}

TEST_F(SwitchesTest, AFeatureWhoseComponentIsAbsentDoesNothing) {
    VexloRemoteConfig::SetFetchedValue("RateApp", "1");
    // Created without Read, so none of the handler's pointers is set. The flag must still follow
    // the switch, and the missing component must be passed over without an error.
    const ABTestHandler& handler = Create("Switches").AddComponent<ABTestHandler>();
    EXPECT_TRUE(handler.isRateAppVariantEnabled);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

struct OutlineCase {
    std::string name;
    std::string value;
    bool on;
};

class OutlineSwitchTest : public SwitchesTest, public testing::WithParamInterface<OutlineCase> {};

TEST_P(OutlineSwitchTest, OnlyExactlyOneSwitchesTheOutlineOn) {
    // Switched on first, against the fixture's usual state, so the cases expecting false prove
    // that the handler turns the outline off rather than leaving it alone.
    features.SetActive(*features.Find("Outline"), true);
    const ABTestHandler& handler = Read({{"Outline&KeyVisualFeedback", GetParam().value}});
    // One key drives both flags and the render feature, so the three must agree.
    EXPECT_EQ(handler.isOutlineVariantEnabled, GetParam().on);
    EXPECT_EQ(handler.isKeyVisualFeedbackVariantEnabled, GetParam().on);
    EXPECT_EQ(features.IsActive("Outline"), GetParam().on);
}

// The comparison is with the exact text "1": "true" does not count as on, and " 1" fails because
// the space is not trimmed.
INSTANTIATE_TEST_SUITE_P(Values, OutlineSwitchTest,
                         testing::Values(OutlineCase{"One", "1", true},
                                         OutlineCase{"True", "true", false},
                                         OutlineCase{"SpaceOne", " 1", false},
                                         OutlineCase{"Zero", "0", false}),
                         testing_support::CaseName{});

TEST_F(SwitchesTest, TheOutlineFeatureIsFoundByItsNameOnly) {
    ABTestHandler& handler = Read({});
    // Filled in by TryGetFeature through a reference; the returned bool tells whether a feature
    // was found.
    engine::RenderFeatures::Feature* feature = nullptr;
    EXPECT_TRUE(handler.TryGetFeature(feature));
    EXPECT_EQ(feature, features.Find("Outline"));
    handler.featureName = "Glow";
    EXPECT_FALSE(handler.TryGetFeature(feature));
    // The count is taken after the name has been changed to one the renderer lacks, so an equal
    // count afterwards shows that SetOutlineStatus touched no feature at all.
    const unsigned changes = features.changes();
    handler.SetOutlineStatus(true);
    EXPECT_EQ(features.changes(), changes) << "no such feature: nothing happens";
}

// The three in-scene advert providers' placements.
class AdVarianteTest : public testing_support::EngineFixture {
  protected:
    AdVarianteTest() {
        // The three placements are assigned before the batch ends, so the component's creation
        // already finds them.
        engine::Engine::CreationBatch batch(engine);
        variant = &Create("Ads").AddComponent<game::AdVarianteAB>();
        variant->inGameAdsObjectA = &Create("A");
        variant->inGameAdsObjectB = &Create("B");
        variant->inGameAdsObjectC = &Create("C");
    }
    // Which provider each of `draws` choices picked.
    std::string Choices(const std::string& country, int draws) {
        // Set directly, which stands in for the answer of a country request.
        variant->countryCode = country;
        std::string picked;
        for (int i = 0; i < draws; ++i) {
            variant->SetAdActive();
            // Checked after every draw, not just the last: the third placement stays hidden, and
            // exactly one of the first two is shown. That is what lets a single letter record the
            // draw.
            EXPECT_FALSE(variant->inGameAdsObjectC->activeSelf());
            EXPECT_NE(variant->inGameAdsObjectA->activeSelf(),
                      variant->inGameAdsObjectB->activeSelf());
            picked += variant->inGameAdsObjectA->activeSelf() ? 'A' : 'B';
        }
        return picked;
    }
    game::AdVarianteAB* variant = nullptr;
};

TEST_F(AdVarianteTest, FranceAlwaysGetsTheFirstProviderAndTheThirdNeverComes) {
    EXPECT_EQ(Choices("FR", 30), std::string(30, 'A'));
    // The choice outside France varies, so the test asks only that each provider turns up at least
    // once. With an even draw, forty in a row missing one of them would have a chance of 2 in
    // 2^40.
    const std::string elsewhere = Choices("DE", 40);
    EXPECT_NE(elsewhere.find('A'), std::string::npos);
    EXPECT_NE(elsewhere.find('B'), std::string::npos);
}

TEST_F(AdVarianteTest, AFailedCountryRequestStillChoosesWithTheDefaultCountry) {
    testing_support::LoopbackServer server;
    server.routes().Get("/json", [](const httplib::Request&, httplib::Response& response) {
        response.status = 500;
    });
    server.Start();
    // The address must be set before the first step, because that frame sends the request. The
    // loopback server keeps the test off the network.
    game::Settings::Set("geolocationUrl", server.Url("/json"));
    auto& http = engine.AddSystem<engine::HttpClient>();
    std::vector<std::string> lines;
    // The listener writes into a local vector by reference, so it is removed again before the
    // checks and before the vector goes away.
    const int listener = engine::Log::AddListener(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    engine.Step();  // the first frame asks
    // The answer arrives outside the frame loop. Waiting for it first makes sure that the next
    // step has the failure to hand to the component.
    http.WaitForAnswers();
    engine.Step();
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(variant->countryCode, "default");
    EXPECT_NE(variant->inGameAdsObjectA->activeSelf(), variant->inGameAdsObjectB->activeSelf());
    EXPECT_FALSE(variant->inGameAdsObjectC->activeSelf());
    // Either number is accepted because the default country has no fixed provider; the line proves
    // that a choice was made at all.
    const bool chose = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line == "SetAdActive 0" || line == "SetAdActive 1";
    });
    EXPECT_TRUE(chose);
}

}  // namespace
