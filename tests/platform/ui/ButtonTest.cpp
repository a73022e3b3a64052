#include <string>
#include <vector>

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "support/UiFixture.h"

namespace {

// A game component with an operation a button can be bound to in data.
class ClickCounter : public engine::Component {
  public:
    void Count() { ++count; }
    int count = 0;
};

class ButtonTest : public testing_support::UiFixture {
  protected:
    ButtonTest() {
        engine::ComponentRegistry::Global()
            .Register<ClickCounter>("ClickCounter")
            .Operation("Count", &ClickCounter::Count);
        counter = &Create("Counter").AddComponent<ClickCounter>();
    }

    // A 200 x 80 button centred at (270, 480), bound by name to the counter.
    engine::Button& BoundButton(engine::GameObject* parent = nullptr) {
        engine::GameObject& object = Panel("Play", parent, {.size = {200, 80}});
        auto& button = object.AddComponent<engine::Button>();
        button.onClick.persistentCalls.push_back({&counter->gameObject(), "", "Count", {}});
        return button;
    }

    ClickCounter* counter = nullptr;
};

TEST_F(ButtonTest, AClickFiresTheBoundOperationOnceAndAClickBesideItDoesNot) {
    engine::Button& button = BoundButton();
    int codeClicks = 0;
    button.onClick.AddListener([&] { ++codeClicks; });

    Tap({270, 480});
    engine.Run(3);
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(codeClicks, 1);

    Tap({380, 480});  // 10 px right of the button's edge
    Tap({270, 525});  // above it
    EXPECT_EQ(counter->count, 1);
    EXPECT_TRUE(errors.empty());
}

// A listener added for a component captures it: once the component is destroyed, clicks go on
// without it instead of calling into freed memory.
TEST_F(ButtonTest, AListenerAddedForAComponentEndsWithIt) {
    engine::Button& button = BoundButton();
    auto& listener = Create("Listener").AddComponent<ClickCounter>();
    button.onClick.AddListener(listener, [&listener] { ++listener.count; });
    Tap({270, 480});
    EXPECT_EQ(listener.count, 1);

    engine.Destroy(listener.gameObject());
    engine.Step();
    Tap({270, 480});
    EXPECT_EQ(counter->count, 2);
    EXPECT_TRUE(errors.empty());
}

// A click needs the press and the release over the button, with no drag between.
TEST_F(ButtonTest, PressAndReleaseMustBothBeOnTheButton) {
    BoundButton();
    struct Case {
        glm::vec2 press, release;
        int clicks;
    };
    const Case cases[] = {
        {{200, 480}, {340, 480}, 1},  // moved within the button: still a click
        {{270, 480}, {500, 480}, 0},  // slid off before releasing
        {{500, 480}, {270, 480}, 0},  // pressed elsewhere, released on it
    };
    for (const Case& c : cases) {
        const int before = counter->count;
        Drag(c.press, c.release);
        EXPECT_EQ(counter->count - before, c.clicks) << c.press.x << " -> " << c.release.x;
    }
}

TEST_F(ButtonTest, OnlyActiveInteractableButtonsAreHitAndTheTopmostWins) {
    // A button under a full-screen panel whose own button sits elsewhere.
    engine::Button& below = BoundButton();
    engine::GameObject& panel =
        Panel("Shop", nullptr, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    engine::GameObject& close = Panel("Close", &panel, {.size = {80, 80}, .position = {0, 300}});
    int closeClicks = 0;
    close.AddComponent<engine::Button>().onClick.AddListener([&] { ++closeClicks; });

    Tap({270, 480});  // the panel's background covers the button below
    Tap({270, 780});
    EXPECT_EQ(counter->count, 0);
    EXPECT_EQ(closeClicks, 1);

    panel.SetActive(false);
    Tap({270, 780});  // the inactive panel's button is not hit
    Tap({270, 480});
    EXPECT_EQ(closeClicks, 1);
    EXPECT_EQ(counter->count, 1);

    below.interactable = false;
    Tap({270, 480});
    EXPECT_EQ(counter->count, 1);
}

// A canvas group over a popup: not interactable turns its buttons off; not blocking lets the
// pointer through to what lies below.
TEST_F(ButtonTest, ACanvasGroupSwitchesItsButtonsOffOrLetsThePointerThrough) {
    BoundButton();
    engine::GameObject& popup = Element("Popup", nullptr, {.size = {300, 300}});
    auto& group = popup.AddComponent<engine::CanvasGroup>();
    int popupClicks = 0;
    engine::GameObject& ok = Panel("Ok", &popup, {.size = {100, 100}});
    auto& okButton = ok.AddComponent<engine::Button>();
    okButton.onClick.AddListener([&] { ++popupClicks; });
    struct Case {
        bool interactable, blocksRaycasts;
        int popupClicks, belowClicks;
    };
    const Case cases[] = {{true, true, 1, 0}, {false, true, 0, 0}, {true, false, 0, 1}};
    for (const Case& c : cases) {
        group.interactable = c.interactable;
        group.blocksRaycasts = c.blocksRaycasts;
        popupClicks = 0;
        counter->count = 0;
        Tap({270, 480});
        EXPECT_EQ(popupClicks, c.popupClicks) << c.interactable << c.blocksRaycasts;
        EXPECT_EQ(counter->count, c.belowClicks) << c.interactable << c.blocksRaycasts;
        EXPECT_EQ(ok.GetComponent<engine::Image>()->stateTint(),
                  c.interactable ? okButton.normalColor : okButton.disabledColor);
    }
}

TEST_F(ButtonTest, ThePressedLookLastsWhileThePointerIsDownOnTheButton) {
    engine::Button& button = BoundButton();
    const engine::Graphic& look = *button.GetComponent<engine::Graphic>();
    engine.Step();
    EXPECT_EQ(look.stateTint(), button.normalColor);

    engine.pointer().Press({270, 480});
    engine.Step();
    EXPECT_EQ(look.stateTint(), button.pressedColor);
    engine.pointer().Move({500, 480});
    engine.Step();
    EXPECT_EQ(look.stateTint(), button.normalColor);
    engine.pointer().Move({270, 480});
    engine.Step();
    EXPECT_EQ(look.stateTint(), button.pressedColor);
    engine.pointer().Release();
    engine.Step();
    EXPECT_EQ(look.stateTint(), button.normalColor);

    button.interactable = false;
    engine.Step();
    EXPECT_EQ(look.stateTint(), button.disabledColor);
}

TEST_F(ButtonTest, ABadBindingIsLoggedAndTheOtherCallsStillRun) {
    engine::Button& button = BoundButton();
    engine::GameObject& gone = Create("Gone");
    button.onClick.persistentCalls.insert(
        button.onClick.persistentCalls.begin(),
        {{&gone, "", "Count", {}}, {&counter->gameObject(), "", "Nope", {}}});
    engine.Destroy(gone);
    engine.Step();

    Tap({270, 480});
    EXPECT_EQ(counter->count, 1);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("missing"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("\"Nope\""), std::string::npos) << errors[1];
}

}  // namespace
