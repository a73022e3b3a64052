#include <vector>

#include "platform/ui/Slider.h"
#include "support/UiFixture.h"

namespace {

using engine::Slider;

// A 400 x 40 slider centred on the screen (x 70..470, y 460..500) whose fill area and handle
// slide area are inset 20 units at each end (x 90..450).
class SliderTest : public testing_support::UiFixture {
  protected:
    SliderTest() {
        engine::GameObject& object = Panel("Volume", nullptr, {.size = {400, 40}});
        slider = &object.AddComponent<Slider>();
        const Placement area{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-40, 0}};
        const Placement stretch{.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}};
        engine::GameObject& fillArea = Element("Fill Area", &object, area);
        slider->fillRect = Panel("Fill", &fillArea, stretch).GetComponent<engine::RectTransform>();
        engine::GameObject& slideArea = Element("Handle Slide Area", &object, area);
        slider->handleRect =
            Panel("Handle", &slideArea, {.size = {20, 0}}).GetComponent<engine::RectTransform>();
        slider->onValueChanged.AddListener([this](float value) { reported.push_back(value); });
    }

    Slider* slider = nullptr;
    std::vector<float> reported;
};

TEST_F(SliderTest, ADragSetsTheValueAlongTheSlideArea) {
    struct Case {
        Slider::Direction direction;
        float minValue, maxValue;
        bool wholeNumbers;
        float pressX, releaseX;
        float value;
    };
    const Case cases[] = {
        {Slider::Direction::LeftToRight, 0, 1, false, 180, 360, 0.75f},
        {Slider::Direction::RightToLeft, 0, 1, false, 180, 360, 0.25f},
        {Slider::Direction::LeftToRight, 0, 10, true, 180, 330, 7.0f},   // 6.67 rounds to 7
        {Slider::Direction::LeftToRight, -1, 1, false, 180, 520, 1.0f},  // past the end: clamped
        {Slider::Direction::LeftToRight, 0, 1, false, 360, 20, 0.0f},
    };
    for (const Case& c : cases) {
        slider->direction = c.direction;
        slider->minValue = c.minValue;
        slider->maxValue = c.maxValue;
        slider->wholeNumbers = c.wholeNumbers;
        slider->SetValueWithoutNotify(c.minValue);
        // A short drag below the event system's threshold still moves a slider.
        Drag({c.pressX, 480}, {c.releaseX, 480}, 6);
        EXPECT_NEAR(slider->value(), c.value, 1e-4f) << c.pressX << " -> " << c.releaseX;
    }
}

TEST_F(SliderTest, TheFillAndHandleFollowTheValueAndListenersHearEachChange) {
    // Press at a quarter, drag to three quarters.
    Drag({180, 480}, {360, 480}, 2);
    EXPECT_EQ(reported, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    const auto& fill = *slider->fillRect;
    const auto& handle = *slider->handleRect;
    EXPECT_FLOAT_EQ(fill.anchorMax.x, 0.75f);
    EXPECT_FLOAT_EQ(handle.screenRect().center().x, 360.0f);
    EXPECT_FLOAT_EQ(fill.screenRect().max.x, 360.0f);

    // Setting the value from code moves the visuals; setting the same value raises nothing.
    slider->SetValue(0.1f);
    slider->SetValue(0.1f);
    EXPECT_EQ(reported.size(), 4u);
    EXPECT_FLOAT_EQ(handle.screenRect().center().x, 126.0f);

    slider->interactable = false;
    Drag({180, 480}, {360, 480});
    EXPECT_FLOAT_EQ(slider->value(), 0.1f);
}

}  // namespace
