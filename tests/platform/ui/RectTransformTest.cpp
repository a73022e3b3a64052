#include "platform/ui/UiLayout.h"
#include "support/UiFixture.h"

namespace {

using engine::Rect;

class RectTransformTest : public testing_support::UiFixture {};

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f) << what;
}

// A corner badge, a bottom bar stretched across with margins, and a half-scaled centre panel
// whose child hugs the panel's right edge, on screens of other sizes and shapes.
TEST_F(RectTransformTest, AnchoredElementsFollowTheScreen) {
    engine::GameObject& badge = Element("Badge", nullptr,
                                        {.anchorMin = {0, 1},
                                         .anchorMax = {0, 1},
                                         .pivot = {0, 1},
                                         .size = {100, 50},
                                         .position = {20, -20}});
    engine::GameObject& bar = Element("Bar", nullptr,
                                      {.anchorMin = {0, 0},
                                       .anchorMax = {1, 0},
                                       .pivot = {0.5f, 0},
                                       .size = {-40, 30},
                                       .position = {0, 40}});
    engine::GameObject& panel = Element("Panel", nullptr, {.size = {200, 200}});
    panel.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    engine::GameObject& edge = Element(
        "Edge", &panel,
        {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0.5f}, .size = {50, 20}});

    struct Case {
        int width, height;
        float match;
        Rect badge, bar, edge;
    };
    const Case cases[] = {
        {540, 960, 0.0f, {{20, 890}, {120, 940}}, {{20, 40}, {520, 70}}, {{295, 475}, {320, 485}}},
        // Twice the reference: everything doubles.
        {1080,
         1920,
         0.0f,
         {{40, 1780}, {240, 1880}},
         {{40, 80}, {1040, 140}},
         {{590, 950}, {640, 970}}},
        // A wide screen matched on width: scale 2 over a canvas of 540 x 480 units.
        {1080,
         960,
         0.0f,
         {{40, 820}, {240, 920}},
         {{40, 80}, {1040, 140}},
         {{590, 470}, {640, 490}}},
        // The same screen matched on height: scale 1 over 1080 x 960 units.
        {1080,
         960,
         1.0f,
         {{20, 890}, {120, 940}},
         {{20, 40}, {1060, 70}},
         {{565, 475}, {590, 485}}},
    };
    for (const Case& c : cases) {
        engine.screen() = {c.width, c.height};
        canvas->matchWidthOrHeight = c.match;
        const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) +
                                 " match " + std::to_string(c.match);
        auto screenRect = [](engine::GameObject& o) {
            return o.GetComponent<engine::RectTransform>()->screenRect();
        };
        ExpectRect(screenRect(badge), c.badge, what + " badge");
        ExpectRect(screenRect(bar), c.bar, what + " bar");
        ExpectRect(screenRect(edge), c.edge, what + " edge");

        // The frame's layout pass places them where the components say.
        engine::UiLayout layout;
        layout.Build(engine);
        ASSERT_NE(layout.Find(edge), nullptr);
        ExpectRect(layout.Find(edge)->screenRect, c.edge, what + " laid-out edge");
    }
}

TEST_F(RectTransformTest, ScreenPointsConvertToThePivotsLocalUnits) {
    engine::GameObject& panel = Element("Panel", nullptr, {.pivot = {0, 0}, .size = {200, 100}});
    panel.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    auto* rect = panel.GetComponent<engine::RectTransform>();
    // Pivot at the bottom-left corner (270, 480); 2 px per unit.
    EXPECT_EQ(rect->ScreenPointToLocalPoint({290, 500}), glm::vec2(10, 10));
    EXPECT_EQ(rect->rect(), (Rect{{0, 0}, {200, 100}}));
}

}  // namespace
