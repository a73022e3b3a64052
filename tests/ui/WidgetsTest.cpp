/*
 * Steps a fixture engine frame by frame to check menu widgets, and feeds tables of inputs to the
 * plain functions behind click mapping, link lookup and link opening. The widget tests build game
 * objects, advance them with Step or press them with Tap, then read the component's state back.
 * Opened pages are kept outside the fixtures, so both fixtures here clear them on destruction.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Links.h"
#include "services/InMenuAdUnit.h"
#include "support/CaseName.h"
#include "support/UiFixture.h"
#include "ui/LevelsButton.h"
#include "ui/LinkTMP.h"
#include "ui/MenuUnitClickHandler.h"
#include "ui/ScaleAnimation.h"
#include "ui/ShineEffect.h"

namespace {

using testing_support::UiFixture;

class WidgetsTest : public UiFixture {
  protected:
    // A page left over from one test would upset the counts of 0 and 1 that OpenLinkTest compares
    // with.
    ~WidgetsTest() override { engine::ClearOpenedPages(); }
};

TEST_F(WidgetsTest, APopInEnabledWhilePausedFinishesAtTheAuthoredScale) {
    engine::GameObject& panel = Create("Panel");
    panel.transform().SetLocalScale(glm::vec3(1.5f));
    // Inactive before the component goes on, so its first enable comes at SetActive(true), when
    // the scale is already 1.5 and time has stopped. A pop-in driven by scaled time would make no
    // progress here.
    panel.SetActive(false);
    auto& pop = panel.AddComponent<game::ScaleAnimation>();
    engine.time().SetTimeScale(0.0f);
    panel.SetActive(true);
    int frames = 0;
    // _scale turns true once the pop-in has ended. The cap of 120 frames keeps a pop-in that never
    // ends from hanging the test; the limit of 90 below is 1.5 s at 60 frames a second.
    while (!pop._scale && frames < 120) {
        engine.Step();
        ++frames;
    }
    EXPECT_TRUE(pop._scale) << "the eased pop-in never ended";
    EXPECT_LT(frames, 90);
    EXPECT_EQ(panel.transform().localScale(), glm::vec3(1.5f));
    // Ended, it leaves the scale alone.
    panel.transform().SetLocalScale(glm::vec3(0.7f));
    engine.Step();
    EXPECT_EQ(panel.transform().localScale(), glm::vec3(0.7f));
}

TEST_F(WidgetsTest, TheShineSweepsFromBelowZeroToJustUnderOnePointThreeAndWraps) {
    engine::GameObject& button = Panel("Button", nullptr, {});
    auto& shine = button.AddComponent<game::ShineEffect>();
    const engine::Image& image = *button.GetComponent<engine::Image>();
    float highest = -1.0f;
    int wraps = 0;
    // From -0.4 to 1.3 is 1.7 units in 3.4 s, so about 0.0083 a frame. The last value before a
    // wrap therefore lies above 1.29, and the 420 frames hold two sweeps of 204 with a dozen to
    // spare.
    float last = shine.shineloc;
    // 3.4 s a sweep: two sweeps and a bit.
    for (int frame = 0; frame < 60 * 7; ++frame) {
        engine.Step();
        EXPECT_GE(shine.shineloc, -0.4f);
        EXPECT_LT(shine.shineloc, 1.3f);
        if (shine.shineloc < last) {
            ++wraps;
            EXPECT_FLOAT_EQ(shine.shineloc, -0.4f);
        }
        highest = std::max(highest, shine.shineloc);
        last = shine.shineloc;
        // ASSERT ends the test at the first frame where the image lags behind the component,
        // instead of repeating the failure for hundreds of frames.
        ASSERT_EQ(image.GetFloat("_ShineLocation"), shine.shineloc);
    }
    EXPECT_EQ(wraps, 2);
    EXPECT_GT(highest, 1.29f);
}

struct UnitPointCase {
    std::string name;
    glm::vec2 local, size, pivot;
    std::optional<glm::vec2> expected;
};

class UnitPointTest : public testing::TestWithParam<UnitPointCase> {};

// The expected points follow x = local.x / width + pivot.x and y = 1 - (local.y / height +
// pivot.y). For local (180, 90) in 200 by 100 with a corner pivot that gives 0.9 and 1 - 0.9 =
// 0.1.
TEST_P(UnitPointTest, MapsTheClickFromTheTopLeft) {
    const UnitPointCase& c = GetParam();
    const auto point = game::MenuUnitClickHandler::UnitPoint(c.local, c.size, c.pivot);
    // Both sides must agree on having a value before the early return, or the reads of c.expected
    // below could find it empty.
    ASSERT_EQ(point.has_value(), c.expected.has_value());
    if (!point) return;
    EXPECT_NEAR(point->x, c.expected->x, 1e-5f);
    EXPECT_NEAR(point->y, c.expected->y, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, UnitPointTest,
    testing::Values(
        UnitPointCase{"CentrePivotAtItsCentre", {0, 0}, {200, 100}, {0.5f, 0.5f}, glm::vec2(0.5f)},
        UnitPointCase{"CentrePivotTopLeft", {-100, 50}, {200, 100}, {0.5f, 0.5f}, glm::vec2(0.0f)},
        UnitPointCase{
            "CentrePivotBottomRight", {100, -50}, {200, 100}, {0.5f, 0.5f}, glm::vec2(1.0f)},
        UnitPointCase{"CornerPivotAtItsCentre", {100, 50}, {200, 100}, {0, 0}, glm::vec2(0.5f)},
        UnitPointCase{
            "CornerPivotNearTopRight", {180, 90}, {200, 100}, {0, 0}, glm::vec2(0.9f, 0.1f)},
        UnitPointCase{"NoArea", {0, 0}, {0, 100}, {0.5f, 0.5f}, std::nullopt}),
    testing_support::CaseName{});

TEST_F(WidgetsTest, AClickOnAnAdvertUnitReachesItAtItsPoint) {
    engine::GameObject& unit = Panel("Unit", nullptr, AtCorner({100, 100}, {200, 100}));
    auto& ad = unit.AddComponent<game::InMenuAdUnit>();
    unit.AddComponent<game::MenuUnitClickHandler>();
    engine.Step();
    // The unit spans x 100 to 300 and y 100 to 200, with y growing upwards: (150 - 100) / 200 =
    // 0.25 across and 1 - (175 - 100) / 100 = 0.25 down.
    Tap({150, 175});  // a quarter across, a quarter down
    ASSERT_EQ(ad.interactions(), 1);
    EXPECT_NEAR(ad.lastPosition().x, 0.25f, 1e-4f);
    EXPECT_NEAR(ad.lastPosition().y, 0.25f, 1e-4f);
    // A unit squeezed to nothing takes no click.
    unit.GetComponent<engine::RectTransform>()->sizeDelta = {0, 100};
    Tap({100, 150});
    EXPECT_EQ(ad.interactions(), 1);
}

struct LinkCase {
    std::string name;
    std::string text;
    int line;
    std::optional<std::string> link;
};

class LinkOnLineTest : public testing::TestWithParam<LinkCase> {};

// Lines count from 0. Comparing optionals keeps "no link" apart from a link with an empty
// identifier, and the table expects no value for the latter too.
TEST_P(LinkOnLineTest, FindsTheFirstLinkOfTheLine) {
    EXPECT_EQ(game::LinkTMP::LinkOnLine(GetParam().text, GetParam().line), GetParam().link);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LinkOnLineTest,
    testing::Values(LinkCase{"FirstLine", "see <link=\"webhero.example/terms\">terms</link>", 0,
                             "webhero.example/terms"},
                    LinkCase{"SecondLine",
                             "intro\n<link=\"a.example\">a</link> <link=\"b.example\">b</link>", 1,
                             "a.example"},
                    LinkCase{"LineWithout", "<link=\"a.example\">a</link>\nplain", 1, std::nullopt},
                    LinkCase{"PastTheEnd", "<link=\"a.example\">a</link>", 3, std::nullopt},
                    LinkCase{"EmptyIdentifier", "<link=\"\">a</link>", 0, std::nullopt},
                    LinkCase{"Unclosed", "<link=\"a.example", 0, std::nullopt}),
    testing_support::CaseName{});

struct AddressCase {
    std::string name;
    std::string address;
    bool opened;
};

class OpenLinkTest : public testing::TestWithParam<AddressCase> {
  protected:
    ~OpenLinkTest() override { engine::ClearOpenedPages(); }
};

TEST_P(OpenLinkTest, OpensOnlyPlainWebAddresses) {
    EXPECT_EQ(engine::OpenLink(GetParam().address), GetParam().opened);
    // The return value and the recorded pages must tell the same story: a refused address leaves
    // no page behind.
    EXPECT_EQ(engine::OpenedPages().size(), GetParam().opened ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenLinkTest,
    testing::Values(AddressCase{"HostAndPath", "https://webhero.example/privacy_policy-2", true},
                    AddressCase{"NotHttps", "http://webhero.example", false},
                    AddressCase{"OtherScheme", "file:///etc/passwd", false},
                    AddressCase{"ShellCharacters", "https://a.example/;rm -rf ~", false},
                    AddressCase{"Quote", "https://a.example/\"x", false},
                    AddressCase{"QueryAndUser", "https://user@a.example/?q=1", false},
                    AddressCase{"EmptyHost", "https://", false},
                    AddressCase{"RootPath", "https:///etc", false}),
    testing_support::CaseName{});

TEST_F(WidgetsTest, ALevelButtonOutsideTheBuildsScenesIsLoggedAndIgnored) {
    auto& button = Create("Levels").AddComponent<game::LevelsButton>();
    // One index below the scene list and one far beyond it; each press must leave exactly one
    // error.
    for (const int level : {-1, 10000})
        button.Level(level);
    EXPECT_EQ(errors.size(), 2u);
}

}  // namespace
