/*
 * Checks the components that turn a fetched value into something visible: a shown alternative, a
 * raised colour, recoloured images or a changed field. A variant registers its key and a callback
 * with the registry when it is created, and the fetch then calls back with the value. Marked
 * fields take another way in: the registry scans the components of active objects for them, sends
 * their current values as defaults and writes the fetched ones back. The tests hold both ways to
 * the same rules for unusable values, duplicate keys, destroyed components and scenes opened after
 * the fetch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "remote/AirColor.h"
#include "remote/AirTemplate.h"
#include "remote/AirValueAttribute.h"
#include "remote/AirVariante.h"
#include "remote/RemoteConfigueManager.h"
#include "services/VexloRemoteConfig.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/WorldScenes.h"

namespace {

using engine::Color;
using game::RemoteConfigueManager;
using game::RemoteValue;
using game::VexloRemoteConfig;

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};

// A scene with a remote value registry; variants are created as a scene file would create them,
// with their fields set before their creation runs.
class VariantsTest : public testing_support::EngineFixture {
  protected:
    VariantsTest() { registry = &Create("Remote Values").AddComponent<RemoteConfigueManager>(); }

    template <class Variant, class Setup>
    Variant& Authored(const std::string& key, Setup setup) {
        // Holds back the variant's creation until the function returns. Its key, and whatever the
        // setup sets, must be there by then, since creation is when it registers.
        engine::Engine::CreationBatch batch(engine);
        Variant& variant = Create(key).AddComponent<Variant>();
        variant.ValueName = key;
        setup(variant);
        return variant;
    }
    // Three alternatives, the middle one the default.
    game::AirVariante& ThreeAlternatives(const std::string& key) {
        return Authored<game::AirVariante>(key, [&](game::AirVariante& variant) {
            // The default differs from the first entry on purpose, so that falling back to the
            // default can be told from showing index 0.
            variant.defaultIndex = 1;
            for (const char* name : {"A", "B", "C"})
                variant.varitantes.emplace_back(&Create(name));
        });
    }
    static int Shown(const game::AirVariante& variant) {
        int shown = -1, count = 0;
        for (int i = 0; i < static_cast<int>(variant.varitantes.size()); ++i) {
            if (variant.varitantes[i]->activeSelf()) {
                shown = i;
                ++count;
            }
        }
        // Anything but exactly one active alternative gives -2. Three alternatives left as
        // authored are all active, so the count is 3 and the result -2, which the tests read as
        // "nothing was applied".
        return count == 1 ? shown : -2;
    }
    // The one fetch of the run, answering `value` for `key`.
    void Fetch(const std::string& key, RemoteValue value) {
        // The value has to be in place before the fetch runs, because the fetch is what hands it
        // to the registered callbacks.
        VexloRemoteConfig::SetFetchedValue(key, std::move(value));
        registry->FetchConfigValues();
    }

    RemoteConfigueManager* registry = nullptr;
};

struct VariantCase {
    std::string name;
    RemoteValue fetched;
    int shown;
};

class AirVarianteTest : public VariantsTest, public testing::WithParamInterface<VariantCase> {};

TEST_P(AirVarianteTest, ShowsExactlyTheAlternativeTheFetchedIndexPicks) {
    game::AirVariante& variant = ThreeAlternatives("Hero Pose");
    // Checked before the fetch: the registry holds the variant's own default, 1, as an integer
    // value.
    EXPECT_EQ(registry->airValues.at("Hero Pose").value, RemoteValue(1)) << "the default index";
    Fetch("Hero Pose", GetParam().fetched);
    EXPECT_EQ(Shown(variant), GetParam().shown);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// With three alternatives and default 1, an index past the end is held to the last, so 7 shows 2.
// Zero and negative numbers both mean the default, so 0 and -4 show 1. The text "2" is read as the
// number 2.
INSTANTIATE_TEST_SUITE_P(Indices, AirVarianteTest,
                         testing::Values(VariantCase{"TwoShowsTheThird", 2, 2},
                                         VariantCase{"BeyondTheListShowsTheLast", 7, 2},
                                         VariantCase{"ZeroShowsTheDefaultNotTheFirst", 0, 1},
                                         VariantCase{"NegativeShowsTheDefault", -4, 1},
                                         VariantCase{"AWholeNumberAsTextIsRead", "2", 2}),
                         testing_support::CaseName{});

TEST_F(VariantsTest, AValueThatIsNoWholeNumberIsLoggedAndChangesNothing) {
    game::AirVariante& variant = ThreeAlternatives("Hero Pose");
    // Unlike "2" in the cases above, this text cannot be read as a number. The variant then leaves
    // the scene alone instead of falling back to its default.
    Fetch("Hero Pose", "two");
    EXPECT_EQ(Shown(variant), -2) << "all three stay as authored";
    EXPECT_EQ(errors, std::vector<std::string>{"AirVariante Hero Pose: \"two\" is no whole number; "
                                               "nothing changes"});
}

TEST_F(VariantsTest, AVariantWithoutAKeyOrWithoutAlternativesStaysAsAuthored) {
    // An empty key is not registered, so a fetch has nothing to call for this variant.
    game::AirVariante& unnamed = ThreeAlternatives("");
    auto& empty = Authored<game::AirVariante>("Empty", [](game::AirVariante&) {});
    EXPECT_FALSE(registry->airValues.contains(""));
    // The variant has a key but no alternatives, so index 2 must not be used to reach into the
    // empty list.
    Fetch("Empty", 2);
    EXPECT_EQ(Shown(unnamed), -2);
    EXPECT_TRUE(empty.varitantes.empty());
}

struct ColorCase {
    std::string name;
    std::vector<Color> colors;
    int fetched;
    Color raised;
};

class AirColorTest : public VariantsTest, public testing::WithParamInterface<ColorCase> {};

TEST_P(AirColorTest, RaisesTheColourTheFetchedIndexPicks) {
    game::AirColor& variant = Authored<game::AirColor>("Badge", [](game::AirColor& color) {
        color.colorTempleteVariante.colors = GetParam().colors;
        color.defaultColor = kGrey;
    });
    // Unlike AirVariante, which registers its default index, this variant registers an empty
    // value.
    EXPECT_TRUE(registry->airValues.at("Badge").value.empty()) << "no default value";
    std::vector<Color> raised;
    // The listener joins after creation and before the fetch, so it hears what the fetch raises.
    // Comparing the whole vector also checks that the event is raised exactly once.
    variant.airColorEvent.AddListener([&](Color color) { raised.push_back(color); });
    Fetch("Badge", GetParam().fetched);
    EXPECT_EQ(raised, std::vector<Color>{GetParam().raised});
}

// Zero means the first colour here, not the default. The index is held within the list: of two
// colours, 5 gives the second and -1 the first. The default grey is raised only in the case
// without any colours.
INSTANTIATE_TEST_SUITE_P(Indices, AirColorTest,
                         testing::Values(ColorCase{"ZeroIsTheFirstColour", {kRed, kGreen}, 0, kRed},
                                         ColorCase{
                                             "BeyondTheListIsTheLast", {kRed, kGreen}, 5, kGreen},
                                         ColorCase{"NegativeIsTheFirst", {kRed, kGreen}, -1, kRed},
                                         ColorCase{"AnEmptyListRaisesTheDefault", {}, 1, kGrey}),
                         testing_support::CaseName{});

// A panel of three images and a button of one, with a template that colours only two of the
// panel's images.
class AirTemplateTest : public VariantsTest {
  protected:
    AirTemplateTest() {
        // The panel has three grey images and the button a red one. Template 1 gives the panel two
        // greens, one fewer than its images, which is the case of an image without a colour.
        variant = &Authored<game::AirTemplate>("Theme", [&](game::AirTemplate& theme) {
            for (int i = 0; i < 3; ++i)
                theme.UITemplates["Panel"].imageElements.push_back(Element(kGrey));
            theme.UITemplates["Button"].imageElements.push_back(Element(kRed));
            theme.templateVariante.templates = {{{"Panel", {kBlue}}, {"Button", {kBlue}}},
                                                {{"Panel", {kGreen, kGreen}}, {"Button", {kBlue}}}};
        });
    }
    game::ImageElement Element(Color authored) {
        auto& image = Create("Image").AddComponent<engine::Image>();
        // The colour is put on the image before onTargetChanged runs; it is the one the tests
        // expect back when a template is undone.
        image.color = authored;
        game::ImageElement element{&image, {}};
        element.onTargetChanged();
        return element;
    }
    // The result is in a fixed order: the panel's three images, then the button's one.
    std::vector<Color> Colors() {
        std::vector<Color> colors;
        for (const char* group : {"Panel", "Button"}) {
            for (const game::ImageElement& element : variant->UITemplates[group].imageElements)
                colors.push_back(element.target->color);
        }
        return colors;
    }

    game::AirTemplate* variant = nullptr;
};

TEST_F(AirTemplateTest, AFetchedTemplateRecoloursTheImagesItHasColoursFor) {
    // Template 1 has two greens for the panel and a blue for the button, so images one and two
    // turn green, the third stays grey and the button turns from red to blue.
    Fetch("Theme", 1);
    EXPECT_EQ(Colors(), (std::vector<Color>{kGreen, kGreen, kGrey, kBlue}))
        << "the panel's third image has no colour in the template and keeps its own";
    // The keys come out in alphabetical order, not in the order in which the groups were added.
    EXPECT_EQ(variant->keysTemp, (std::vector<std::string>{"Button", "Panel"}));
}

TEST_F(AirTemplateTest, BeyondTheListIsTheLastTemplateAndZeroRestoresTheAuthoredColours) {
    // Two templates exist, so index 3 is held to the last one, index 1.
    variant->TestVariable(3);
    EXPECT_EQ(Colors(), (std::vector<Color>{kGreen, kGreen, kGrey, kBlue}));
    variant->onFetchedComplete(0);
    EXPECT_EQ(Colors(), (std::vector<Color>{kGrey, kGrey, kGrey, kRed}))
        << "template 0 is never applied by colour";
    // Template 1 is applied again first, so that the negative index has something to undo; it
    // restores the authored colours just as 0 does.
    variant->onFetchedComplete(1);
    variant->onFetchedComplete(-2);
    EXPECT_EQ(Colors(), (std::vector<Color>{kGrey, kGrey, kGrey, kRed}));
}

TEST_F(AirTemplateTest, WithoutTemplatesNothingIsRecoloured) {
    // Index 1 would have been valid a moment ago. With the list empty, holding it to the last
    // entry has no entry to land on, so nothing may be touched.
    variant->templateVariante.templates.clear();
    variant->ApplyTemplate(1);
    EXPECT_EQ(Colors(), (std::vector<Color>{kGrey, kGrey, kGrey, kRed}));
}

TEST_F(VariantsTest, AVariantOfASceneOpenedAfterTheFetchTakesTheValueInForceAtOnce) {
    Fetch("World Pose", 2);
    // No second fetch follows: the variant gets the value while registering. Its registry entry
    // then holds 2 and not its default index 1.
    game::AirVariante& late = ThreeAlternatives("World Pose");
    EXPECT_EQ(Shown(late), 2);
    EXPECT_EQ(registry->airValues.at("World Pose").value, RemoteValue(2));
}

TEST_F(VariantsTest, AKeyNobodyRegisteredIsOnlyLogged) {
    std::vector<std::string> lines;
    const int listener = engine::Log::AddListener(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    Fetch("Nobody", "7");
    engine::Log::RemoveListener(listener);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "RemoteConfigueManager [Loaded] : Nobody : 7"),
              lines.end());
    // The line goes to the log but not to the errors, since a service may well answer keys that
    // the open scene does not use.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FALSE(registry->airValues.contains("Nobody"));
}

TEST_F(VariantsTest, ADestroyedVariantIsSkipped) {
    game::AirVariante& variant = ThreeAlternatives("Hero Pose");
    engine.Destroy(variant);
    // The step completes the destruction. The registry may still hold the key, so the fetch must
    // notice that the component is gone before it calls back.
    engine.Step();
    Fetch("Hero Pose", 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A component with fields marked as remote values: one under its own name, one under another.
class Speedometer : public engine::Component {
  public:
    int topSpeed = 120;
    std::string unit = "km/h";
    bool needle = true;
    float scale = 1.5f;
};

class FieldScanTest : public VariantsTest {
  protected:
    FieldScanTest() {
        // An attribute belongs to the field named just before it. Without an argument the field's
        // own name is the key, as for topSpeed; with one, the argument is, so unit is fetched as
        // "Speed Unit". The scale field has no attribute and stays out of the scan.
        engine::ComponentRegistry::Global()
            .Register<Speedometer>("Speedometer")
            .Field("topSpeed", &Speedometer::topSpeed)
            .Attribute(game::AirValueAttribute())
            .Field("unit", &Speedometer::unit)
            .Attribute(game::AirValueAttribute("Speed Unit"))
            .Field("needle", &Speedometer::needle)
            .Attribute(game::AirValueAttribute("Needle"))
            .Field("scale", &Speedometer::scale);
    }
    Speedometer& Meter(const std::string& name) { return Create(name).AddComponent<Speedometer>(); }
};

TEST_F(FieldScanTest, MarkedFieldsAreSentAsDefaultsAndTakeTheFetchedValues) {
    Speedometer& meter = Meter("Dashboard");
    VexloRemoteConfig::SetFetchedValue("topSpeed", "150");
    VexloRemoteConfig::SetFetchedValue("Speed Unit", "mph");
    // An integer for a bool field: 0 is taken as false.
    VexloRemoteConfig::SetFetchedValue("Needle", 0);
    registry->FetchConfigValues();
    // After the fetch this map still holds the defaults that were sent, 120 and "km/h", while the
    // fields already have the fetched 150 and "mph".
    EXPECT_EQ(registry->values.at("topSpeed"), RemoteValue(120));
    EXPECT_EQ(registry->values.at("Speed Unit"), RemoteValue("km/h"));
    EXPECT_FALSE(registry->values.contains("scale")) << "not marked";
    EXPECT_EQ(meter.topSpeed, 150);
    EXPECT_EQ(meter.unit, "mph");
    EXPECT_FALSE(meter.needle);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FieldScanTest, TheStartScenesFieldsAreScannedOnceAndALaterScenesAtItsStart) {
    Speedometer& meter = Meter("Dashboard");
    Fetch("topSpeed", 150);  // the services fetch before the registry's first frame
    // The registry's first frame comes after the scan that the fetch made. Scanning again here
    // would register topSpeed twice and log an error.
    engine.Step();
    EXPECT_TRUE(errors.empty()) << errors.front();

    // A world opened after the fetch, with its own registry.
    Speedometer& later = Meter("World Dashboard");
    // The new registry scans the active objects itself. With the first meter still active it would
    // find the key topSpeed on two components and log the second as a duplicate.
    meter.gameObject().SetActive(false);
    Create("World Remote Values").AddComponent<RemoteConfigueManager>();
    // The new registry's first frame scans the later meter and gives it the 150 already fetched,
    // without another fetch.
    engine.Step();
    EXPECT_EQ(later.topSpeed, 150);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FieldScanTest, AKeyAlreadyRegisteredKeepsItsFirstRegistration) {
    // Takes the key before the fetch scans the meter. The scan is then refused, so the default
    // stays 90 and the 200 goes to an entry that has no callback.
    registry->AddAirValue("topSpeed", {90, nullptr});
    Speedometer& meter = Meter("Dashboard");
    Fetch("topSpeed", 200);
    EXPECT_EQ(registry->values.at("topSpeed"), RemoteValue(90));
    EXPECT_EQ(meter.topSpeed, 120) << "the field was refused, so the value is not its";
    EXPECT_EQ(errors, std::vector<std::string>{
                          "RemoteConfigueManager: the key topSpeed is already registered"});
}

TEST_F(FieldScanTest, InactiveObjectsAreNotScannedAndADestroyedComponentIsSkipped) {
    Speedometer& hidden = Meter("Hidden");
    hidden.gameObject().SetActive(false);
    // The scan is called directly, so the result depends on the object's active state alone.
    registry->LoadValuesFromAirValues();
    EXPECT_TRUE(registry->airValues.empty());

    hidden.gameObject().SetActive(true);
    // Now the field is registered, which leaves the registry with an entry for a component that is
    // destroyed before the value is delivered.
    registry->LoadValuesFromAirValues();
    engine.Destroy(hidden);
    engine.Step();
    VexloRemoteConfig::SetFetchedValue("topSpeed", 150);
    // Delivers the value without going through FetchConfigValues, so it meets the entry made while
    // the component still existed.
    registry->FetchComplete();
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FieldScanTest, AWrongValueForANumberIsLoggedAndTheFieldKeepsItsValue) {
    Speedometer& meter = Meter("Dashboard");
    // The text cannot become an int, so the field keeps 120 and the error names both the key and
    // the rejected text.
    Fetch("topSpeed", "fast");
    EXPECT_EQ(meter.topSpeed, 120);
    EXPECT_EQ(errors, std::vector<std::string>{"RemoteConfigueManager: topSpeed cannot take the "
                                               "fetched value: \"fast\" is no whole number"});
}

}  // namespace
