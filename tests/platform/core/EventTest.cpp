#include <string>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "support/EngineFixture.h"

namespace {

class Tally : public engine::Component {
  public:
    int total = 0;
};

class EventTest : public testing_support::EngineFixture {};

// A callback capturing its component would run on a freed one once the component is gone.
TEST_F(EventTest, ASubscriptionForAnOwnerEndsWhenTheOwnerIsDestroyed) {
    engine::Event<int> event;
    Tally& tally = Create("tally").AddComponent<Tally>();
    Tally& other = Create("other").AddComponent<Tally>();
    event.Subscribe(tally, [&tally](int amount) { tally.total += amount; });
    event.Subscribe(other, [&other](int amount) { other.total += amount; });
    event.Raise(2);
    EXPECT_EQ(tally.total, 2);

    engine.Destroy(tally);
    engine.Step();
    event.Raise(3);
    EXPECT_EQ(other.total, 5);
    engine.Destroy(other.gameObject());
    engine.Step();
    EXPECT_TRUE(event.Empty());
}

// Told in subscription order; one added while raising waits for the next raise, one removed
// while raising is not told again, nested raises included.
TEST_F(EventTest, SubscribersChangedWhileRaisingTakeEffectInOrder) {
    engine::Event<> event;
    std::vector<std::string> told;
    int second = 0;
    bool changed = false, nested = false;
    event.Subscribe([&] {
        told.push_back("first");
        if (!std::exchange(changed, true)) {
            event.Unsubscribe(second);
            event.Subscribe([&] { told.push_back("newcomer"); });
        }
    });
    second = event.Subscribe([&] { told.push_back("second"); });
    event.Subscribe([&] {
        told.push_back("third");
        if (!std::exchange(nested, true)) event.Raise();
    });
    event.Raise();
    EXPECT_EQ(told, (std::vector<std::string>{"first", "third", "first", "third"}));
    told.clear();
    event.Raise();
    EXPECT_EQ(told, (std::vector<std::string>{"first", "third", "newcomer"}));
}

}  // namespace
