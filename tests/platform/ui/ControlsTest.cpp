#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Toggle.h"
#include "support/UiFixture.h"

namespace {

class ControlsTest : public testing_support::UiFixture {};

TEST_F(ControlsTest, AToggleFlipsOnEachClickAndShowsItsMarkOnlyWhenOn) {
    engine::GameObject& object = Panel("Vibration", nullptr, {.size = {100, 50}});
    auto& toggle = object.AddComponent<engine::Toggle>();
    engine::Image& mark =
        *Panel("Checkmark", &object, {.size = {20, 20}}).GetComponent<engine::Image>();
    toggle.graphic = &mark;
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
    engine.Step();
    EXPECT_TRUE(mark.enabled());

    Tap({270, 480});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(mark.enabled());
    Tap({300, 480});  // on the toggle, beside the hidden mark
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(mark.enabled());
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

// A carousel: a 300-unit viewport over three 300-unit pages, each with a button.
class CarouselTest : public ControlsTest {
  protected:
    CarouselTest() {
        engine::GameObject& view = Panel("Bosses", nullptr, {.size = {300, 200}});
        view.AddComponent<engine::RectMask2D>();
        scroll = &view.AddComponent<engine::ScrollRect>();
        engine::GameObject& content = Element(
            "Content", &view,
            {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .size = {900, 0}});
        scroll->content = content.GetComponent<engine::RectTransform>();
        for (int page = 0; page < 3; ++page) {
            engine::GameObject& entry = Panel("Page " + std::to_string(page), &content,
                                              {.anchorMin = {0, 0},
                                               .anchorMax = {0, 1},
                                               .pivot = {0, 0.5f},
                                               .size = {300, 0},
                                               .position = {300.0f * page, 0}});
            engine::GameObject& play = Panel("Play", &entry, {.size = {100, 60}});
            play.AddComponent<engine::Button>().onClick.AddListener(
                [this, page] { clicked.push_back(page); });
        }
    }
    float contentX() const { return scroll->content->anchoredPosition.x; }

    engine::ScrollRect* scroll = nullptr;
    std::vector<int> clicked;
};

TEST_F(CarouselTest, ADragScrollsWithinBoundsAndSnapsToTheNearestPage) {
    scroll->snap = true;
    // Dragging starts on a button: the drag scrolls and the button does not click.
    engine.pointer().Press({270, 480});
    engine.Step();
    for (float x : {230.0f, 160.0f, 100.0f}) {
        engine.pointer().Move({x, 480});
        engine.Step();
    }
    EXPECT_FLOAT_EQ(contentX(), -170.0f);
    EXPECT_TRUE(scroll->isDragging());
    engine.pointer().Release();
    engine.Run(60);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(scroll->snappedIndex(), 1);
    EXPECT_NEAR(contentX(), -300.0f, 0.5f);
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.5f, 1e-3f);

    // Page 1's button is now centred and clicks; page 2's, off to the right, is masked.
    Tap({270, 480});
    Tap({420 + 150, 480});
    EXPECT_EQ(clicked, (std::vector<int>{1}));

    // A long drag stops at the last page.
    Drag({400, 480}, {-400, 480}, 8);
    EXPECT_FLOAT_EQ(contentX(), -600.0f);
    EXPECT_EQ(scroll->snappedIndex(), 2);

    scroll->SnapTo(0);
    engine.Run(60);
    EXPECT_NEAR(contentX(), 0.0f, 0.5f);
}

// A scrollbar under the view (x 120..420) moves with the content and moves it.
TEST_F(CarouselTest, ALinkedScrollbarAndTheContentMoveTogether) {
    engine::GameObject& track =
        Panel("Scrollbar", nullptr, {.size = {300, 20}, .position = {0, -150}});
    auto& bar = track.AddComponent<engine::Scrollbar>();
    bar.handleRect =
        Panel("Handle", &track, {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .size = {0, 0}})
            .GetComponent<engine::RectTransform>();
    scroll->horizontalScrollbar = &bar;
    engine.Step();
    EXPECT_NEAR(bar.size, 1.0f / 3.0f, 1e-5f);

    scroll->SetNormalizedPosition({0.5f, 0});
    engine.Step();
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
    EXPECT_NEAR(bar.handleRect->screenRect().min.x, 220.0f,
                1e-3f);  // a third of the track, centred

    // Game code sets the bar: the content follows after the frame.
    bar.SetValue(1.0f);
    engine.Step();
    EXPECT_FLOAT_EQ(contentX(), -600.0f);

    // Dragging the bar puts the handle's centre under the pointer: x 170 is the start.
    Drag({370, 330}, {170, 330}, 4);
    EXPECT_FLOAT_EQ(bar.value(), 0.0f);
    EXPECT_FLOAT_EQ(contentX(), 0.0f);
}

}  // namespace
