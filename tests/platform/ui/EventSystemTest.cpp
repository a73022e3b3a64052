/*
 * Checks how pointer input reaches UI handlers. Presses, moves and releases fed to the engine's
 * pointer become events when a frame is stepped, and a recorder notes their names so that each
 * test can compare the exact sequence. The recorder sits on a parent without an image, so what it
 * hears has climbed from the child that was hit. The last test leaves the recorder aside and asks
 * the event system directly what lies at a point.
 */
#include <string>
#include <vector>

#include "platform/ui/PointerHandlers.h"
#include "support/UiFixture.h"

namespace {

// Writes down every pointer event it receives.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
  public:
    void OnPointerDown(engine::PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(engine::PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(engine::PointerEventData&) override { events.push_back("click"); }
    void OnPointerEnter(engine::PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(engine::PointerEventData&) override { events.push_back("exit"); }
    void OnBeginDrag(engine::PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(engine::PointerEventData& data) override {
        // Only x is kept, cut to a whole number, so a straight upward move to {270, 700} is noted
        // as "drag 270".
        events.push_back("drag " + std::to_string(static_cast<int>(data.position.x)));
    }
    void OnEndDrag(engine::PointerEventData&) override { events.push_back("end"); }

    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

class EventSystemTest : public testing_support::UiFixture {
  protected:
    // A recorder on a plain parent; the hit is its child's image.
    EventSystemTest() {
        engine::GameObject& card = Element("Card", nullptr, {.size = {200, 200}});
        recorder = &card.AddComponent<Recorder>();
        Panel("Picture", &card, {.size = {100, 100}});
    }
    Recorder* recorder = nullptr;
};

TEST_F(EventSystemTest, EventsBubbleToTheHandlerAboveTheHitInOrder) {
    // A tap inside one frame.
    Tap({270, 480});
    EXPECT_EQ(recorder->events, (Events{"enter", "down", "up", "click", "exit"}));

    // Moves under the drag threshold do not drag; past it every move drags.
    recorder->events.clear();
    // Each Step lets the event system see one pointer position. From 250, the move to 255 covers 5
    // px and gives nothing; 270 is 20 px away and gives begin and a drag in the same frame. The
    // release at 290 is still over the picture, so a click follows up even after a drag, ahead of
    // end.
    engine.pointer().Press({250, 480});
    engine.Step();
    for (float x : {255.0f, 270.0f, 290.0f}) {
        engine.pointer().Move({x, 480});
        engine.Step();
    }
    engine.pointer().Release();
    engine.Step();
    EXPECT_EQ(recorder->events, (Events{"enter", "down", "begin", "drag 270", "drag 290", "up",
                                        "click", "end", "exit"}));

    // Sliding off the picture exits, and the release elsewhere does not click.
    recorder->events.clear();
    engine.pointer().Press({270, 480});
    engine.Step();
    // The picture ends at y 530, so this single move both leaves it and passes the threshold: exit
    // comes before begin, and the recorder keeps receiving the drag although the pointer is
    // elsewhere.
    engine.pointer().Move({270, 700});
    engine.Step();
    engine.pointer().Release();
    engine.Step();
    EXPECT_EQ(recorder->events,
              (Events{"enter", "down", "exit", "begin", "drag 270", "up", "end"}));
}

TEST_F(EventSystemTest, OnlyTheFirstEventSystemDeliversAndDisabledHandlersHearNothing) {
    // If both systems delivered, every name would appear twice in the list.
    Create("Second").AddComponent<engine::EventSystem>();
    Tap({270, 480});
    EXPECT_EQ(recorder->events, (Events{"enter", "down", "up", "click", "exit"}));

    recorder->events.clear();
    recorder->SetEnabled(false);
    Tap({270, 480});
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(EventSystemTest, RaycastsFindTheTopmostTargetAtAPoint) {
    auto& events = *engine.FindObjectOfType<engine::EventSystem>();
    EXPECT_EQ(events.RaycastAt({270, 480}), engine.Find("Picture"));
    EXPECT_EQ(events.RaycastAt({350, 480}), nullptr);  // on the card, which draws nothing
    engine.Find("Picture")->GetComponent<engine::Image>()->raycastTarget = false;
    EXPECT_EQ(events.RaycastAt({270, 480}), nullptr);
    // Must be restored, because the round with order -1 below expects to hit the picture again.
    engine.Find("Picture")->GetComponent<engine::Image>()->raycastTarget = true;

    // A second canvas covers the first while its sorting order is not lower.
    engine::GameObject& overlay = Create("Overlay");
    auto& overlayCanvas = overlay.AddComponent<engine::Canvas>();
    Panel("Curtain", &overlay, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}});
    for (int order : {0, 1, -1}) {
        overlayCanvas.sortingOrder = order;
        EXPECT_EQ(events.RaycastAt({270, 480}), engine.Find(order < 0 ? "Picture" : "Curtain"))
            << order;
    }
}

}  // namespace
