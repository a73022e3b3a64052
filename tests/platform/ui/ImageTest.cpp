#include <cmath>
#include <vector>

#include "platform/ui/Image.h"
#include "support/UiFixture.h"

namespace {

using engine::Image;
using engine::Rect;

class ImageTest : public testing_support::UiFixture {
  protected:
    Image& image = *Panel("Bar", nullptr, {.size = {200, 40}}).GetComponent<Image>();
};

TEST_F(ImageTest, ALinearFillShowsItsAmountFromItsOrigin) {
    const Rect bar{{100, 20}, {300, 60}};
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
        Rect shown;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, 0.25f, {{100, 20}, {150, 60}}},
        {Image::FillMethod::Horizontal, 1, 0.25f, {{250, 20}, {300, 60}}},
        {Image::FillMethod::Vertical, 0, 0.5f, {{100, 20}, {300, 40}}},
        {Image::FillMethod::Vertical, 1, 0.75f, {{100, 30}, {300, 60}}},
        // Out-of-range amounts are read clamped.
        {Image::FillMethod::Horizontal, 0, 1.5f, bar},
        {Image::FillMethod::Horizontal, 0, -0.2f, {{100, 20}, {100, 60}}},
        // A share of nothing (0 / 0, a bar with no enemies to count) shows nothing.
        {Image::FillMethod::Horizontal, 0, std::nanf(""), {{100, 20}, {100, 60}}},
    };
    image.type = Image::Type::Filled;
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        EXPECT_EQ(image.FilledRect(bar), c.shown) << c.amount;
    }
    image.type = Image::Type::Simple;  // a simple image ignores its fill
    EXPECT_EQ(image.FilledRect(bar), bar);
}

float FanArea(const std::vector<glm::vec2>& fan) {
    float area = 0.0f;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const glm::vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        area += std::abs(a.x * b.y - a.y * b.x) * 0.5f;
    }
    return area;
}

TEST_F(ImageTest, ARadialFillSweepsItsShareOfTheRect) {
    const Rect timer{{0, 0}, {200, 100}};
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    std::vector<glm::vec2> fan;
    // At multiples of an eighth turn the swept share of the area is the amount exactly, from
    // every origin and in both directions.
    for (int origin = 0; origin < 4; ++origin) {
        for (bool clockwise : {true, false}) {
            for (float amount : {0.125f, 0.25f, 0.5f, 0.875f, 1.0f}) {
                image.fillOrigin = origin;
                image.fillClockwise = clockwise;
                image.fillAmount = amount;
                image.RadialFan(timer, fan);
                EXPECT_NEAR(FanArea(fan), amount * 20000.0f, 1.0f)
                    << "origin " << origin << " clockwise " << clockwise << " amount " << amount;
            }
        }
    }
    // A quarter from the top, clockwise: centre, top middle, top-right corner, right middle.
    image.fillOrigin = 2;
    image.fillClockwise = true;
    image.fillAmount = 0.25f;
    image.RadialFan(timer, fan);
    ASSERT_EQ(fan.size(), 4u);
    EXPECT_NEAR(fan[1].x, 100, 1e-3f);
    EXPECT_NEAR(fan[1].y, 100, 1e-3f);
    EXPECT_NEAR(fan[2].x, 200, 1e-3f);
    EXPECT_NEAR(fan[2].y, 100, 1e-3f);
    EXPECT_NEAR(fan[3].x, 200, 1e-3f);
    EXPECT_NEAR(fan[3].y, 50, 1e-3f);

    for (float nothing : {0.0f, std::nanf("")}) {
        image.fillAmount = nothing;
        image.RadialFan(timer, fan);
        EXPECT_TRUE(fan.empty()) << nothing;
    }
}

}  // namespace
