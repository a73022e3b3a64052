#include "PhysicsFixture.h"

#include <algorithm>

namespace {

using testing_support::ContactLog;

class ContactsTest : public testing_support::PhysicsFixture {};

// Writes every callback it hears into one journal shared by the scene, as "self>What:other".
class Journal : public engine::Component, public engine::CollisionListener {
  public:
    std::vector<std::string>* entries = nullptr;

    void OnCollisionEnter(const engine::Collision& c) override { Add("CollisionEnter", c); }
    void OnCollisionStay(const engine::Collision& c) override { Add("CollisionStay", c); }
    void OnCollisionExit(const engine::Collision& c) override { Add("CollisionExit", c); }
    void OnTriggerEnter(engine::Collider& other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { Add("TriggerStay", other); }

  private:
    void Add(const char* what, const engine::Collision& collision) {
        Add(what, *collision.collider);
    }
    void Add(const char* what, engine::Collider& other) {
        entries->push_back(gameObject().name() + ">" + what + ":" + other.gameObject().name());
    }
};

TEST_F(ContactsTest, TriggerEnterAndExitComeOnceEachToBothSides) {
    engine::GameObject& zone = Box("zone", {0, 5, 0}, {4, 1, 4});
    // With its half height of 0.5 the zone spans y 4.5 to 5.5. The ball's centre is inside or
    // touching from 5.75 down to 4.25, about 0.68 s to 0.87 s into the fall, so several physics
    // steps fall between enter and exit.
    zone.GetComponent<engine::BoxCollider>()->isTrigger = true;
    auto& zoneLog = zone.AddComponent<ContactLog>();
    engine::GameObject& ball = Ball("ball", {0, 8, 0}, 0.25f);
    Body(ball);
    auto& ballLog = ball.AddComponent<ContactLog>();

    Steps(75);                                       // 1.5 s: through the zone and well below it
    ASSERT_LT(ball.transform().position().y, 3.0f);  // a trigger stops nothing
    // Both sides must see the same sequence, so one set of checks runs over both logs and only the
    // expected name of the other object changes.
    for (const ContactLog* log : {&zoneLog, &ballLog}) {
        const std::string other = log == &zoneLog ? "ball" : "zone";
        EXPECT_EQ(log->Count("TriggerEnter"), 1);
        EXPECT_EQ(log->Count("TriggerExit"), 1);
        EXPECT_GT(log->Count("TriggerStay"), 0);
        EXPECT_EQ(log->Count("Collision"), 0);
        ASSERT_FALSE(log->entries.empty());
        // Checking the first and last entries pins the order: no stay comes before the enter or
        // after the exit.
        EXPECT_EQ(log->entries.front(), "TriggerEnter:" + other);
        EXPECT_EQ(log->entries.back(), "TriggerExit:" + other);
    }
}

// Which meetings are reported when nothing falls: a pair counts when a trigger is carried by a
// body (kinematic will do), never between scenery and scenery or kinematic and scenery.
TEST_F(ContactsTest, MeetingsWithoutDynamicBodiesAreReportedOnlyForCarriedTriggers) {
    enum Kind { StaticSolid, StaticTrigger, KinematicSolid, KinematicTrigger };
    struct Case {
        const char* name;
        Kind standing, moving;
        bool reported;
    };
    const Case cases[] = {
        {"kinematic triggers", KinematicTrigger, KinematicTrigger, true},
        {"static trigger, kinematic body", StaticTrigger, KinematicSolid, true},
        {"static solid, kinematic trigger", StaticSolid, KinematicTrigger, true},
        {"static trigger, static solid", StaticTrigger, StaticSolid, false},
        {"static solid, kinematic solid", StaticSolid, KinematicSolid, false},
        {"kinematic solids", KinematicSolid, KinematicSolid, false},
    };
    // Only the kinematic kinds get a body; the static ones are a bare collider. The log is added
    // in every case, so an empty log means that nothing was reported.
    auto make = [this](const std::string& name, Kind kind, glm::vec3 position) -> ContactLog& {
        engine::GameObject& object = Box(name, position);
        object.GetComponent<engine::BoxCollider>()->isTrigger =
            kind == StaticTrigger || kind == KinematicTrigger;
        if (kind == KinematicSolid || kind == KinematicTrigger) Body(object).isKinematic = true;
        return object.AddComponent<ContactLog>();
    };
    std::vector<ContactLog*> standing, moving;
    // Pairs sit 10 apart in z while the boxes are 1 wide, so a box can meet only its own partner
    // and all cases can share one run.
    float z = 0.0f;
    for (const Case& c : cases) {
        standing.push_back(&make("standing", c.standing, {0, 0, z}));
        moving.push_back(&make("moving", c.moving, {3, 0, z}));
        z += 10.0f;
    }
    // 40 moves of 0.1 take each moving box from x = 3 to x = -1. The faces meet near x = 1, after
    // about 20 frames, so the boxes overlap for many frames.
    for (int frame = 0; frame < 40; ++frame) {
        for (ContactLog* log : moving)
            log->transform().Translate({-0.1f, 0, 0});
        engine.Step();
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(standing[i]->entries.empty(), !cases[i].reported);
        EXPECT_EQ(moving[i]->entries.empty(), !cases[i].reported);
    }
}

// The ground's top is at y = 0. The crate's bottom starts at 1.5, lands after about 0.55 s, and
// lies at rest for the remainder of the 1.2 s run.
TEST_F(ContactsTest, CollisionReportsTheOtherColliderAndContactsFacingThisSide) {
    engine::GameObject& ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    auto& groundLog = ground.AddComponent<ContactLog>();
    engine::GameObject& crate = Box("crate", {0, 2, 0});
    Body(crate);
    auto& crateLog = crate.AddComponent<ContactLog>();

    Steps(60);
    EXPECT_EQ(crateLog.Count("CollisionEnter"), 1);
    EXPECT_EQ(groundLog.Count("CollisionEnter"), 1);
    EXPECT_EQ(crateLog.entries.front(), "CollisionEnter:ground");
    // A resting crate goes on getting stay callbacks, which also refresh lastContacts, so the
    // contacts below are those of the crate at rest.
    EXPECT_EQ(crateLog.entries.back(), "CollisionStay:ground");
    ASSERT_FALSE(crateLog.lastContacts.empty());
    for (const engine::ContactPoint& contact : crateLog.lastContacts) {
        EXPECT_NEAR(contact.normal.y, 1.0f, 1e-3);  // from the ground up to the crate
        EXPECT_NEAR(contact.point.y, 0.0f, 0.02f);
        EXPECT_EQ(contact.otherCollider->gameObject().name(), "ground");
    }
    // The same contact is seen from the other side here, so its normal is reversed and points down
    // into the ground.
    EXPECT_NEAR(groundLog.lastContacts.front().normal.y, -1.0f, 1e-3);

    // Lifting the crate clear by its transform ends the contact, and the exit is due in the very
    // next step. The contacts had to be checked before this, since an exit also overwrites
    // lastContacts.
    crate.transform().SetPosition({0, 5, 0});
    Steps(1);
    EXPECT_EQ(crateLog.Count("CollisionExit"), 1);
    EXPECT_EQ(crateLog.entries.back(), "CollisionExit:ground");
}

// The root has a body but no collider, and the foot has a collider but no body of its own. One
// landing must reach the listeners on both objects, once each.
TEST_F(ContactsTest, CallbacksReachTheBodyObjectOfAChildCollider) {
    Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    engine::GameObject& root = Create("root");
    root.transform().SetPosition({0, 2, 0});
    Body(root);
    auto& rootLog = root.AddComponent<ContactLog>();
    engine::GameObject& foot = Box("foot", {0, 1.5f, 0}, glm::vec3(0.5f));
    foot.SetParent(&root);
    auto& footLog = foot.AddComponent<ContactLog>();
    Steps(60);
    EXPECT_EQ(rootLog.Count("CollisionEnter"), 1);
    EXPECT_EQ(footLog.Count("CollisionEnter"), 1);
    // 0.25 is half the foot's size of 0.5, measured from the ground's top at y = 0.
    EXPECT_NEAR(foot.transform().position().y, 0.25f, 0.03f);  // the body rests on its foot
}

TEST_F(ContactsTest, IgnoredLayersPassThroughEachOtherSilently) {
    engine::GameObject& ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10}, 3);
    auto& log = ground.AddComponent<ContactLog>();
    engine::GameObject& ghost = Box("ghost", {0, 1, 0}, glm::vec3(1.0f), 7);
    Body(ghost);
    world.IgnoreLayerCollision(3, 7);
    // The pair was set as 3, 7 and is asked for as 7, 3, because the setting must not depend on
    // the order of the layers.
    EXPECT_TRUE(world.GetIgnoreLayerCollision(7, 3));
    Steps(60);
    // In 1.2 s of free fall the ghost drops about 7 units, while a crate stopped by the ground
    // would stand at 0.5.
    EXPECT_LT(ghost.transform().position().y, -2.0f);
    EXPECT_TRUE(log.entries.empty());
}

// Destroys the object it touches as soon as it touches it.
class Crusher : public engine::Component, public engine::CollisionListener {
  public:
    void OnCollisionEnter(const engine::Collision& collision) override {
        engine().Destroy(*collision.gameObject());
    }
    void OnTriggerEnter(engine::Collider& other) override { engine().Destroy(other.gameObject()); }
};

// Two Crushers work side by side: the ground destroys the crate on collision and the zone destroys
// the ball on trigger entry. Ground and zone touch each other too, but neither has a body, so that
// pair is not reported and they do not destroy one another.
TEST_F(ContactsTest, DestroyingAnObjectMidContactIsSafeAndEndsItsContacts) {
    engine::GameObject& ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    auto& groundLog = ground.AddComponent<ContactLog>();
    ground.AddComponent<Crusher>();
    engine::GameObject& zone = Box("zone", {5, 1, 0}, {2, 2, 2});
    zone.GetComponent<engine::BoxCollider>()->isTrigger = true;
    zone.AddComponent<Crusher>();
    engine::GameObject& crate = Box("crate", {0, 1, 0});
    Body(crate);
    crate.AddComponent<ContactLog>();  // a listener that dies mid-contact
    // The ball meets the zone's top at y = 2 before it could reach the ground, so the ground's log
    // counts the crate alone.
    engine::GameObject& ball = Ball("ball", {5, 3, 0}, 0.25f);
    Body(ball);
    // Handles are used because the references to crate and ball must not be touched once the
    // objects are destroyed; a handle then tests false.
    engine::Handle<engine::GameObject> crateHandle(&crate), ballHandle(&ball);

    Steps(60);
    EXPECT_FALSE(crateHandle);
    EXPECT_FALSE(ballHandle);
    EXPECT_EQ(groundLog.Count("CollisionEnter"), 1);
    EXPECT_EQ(groundLog.Count("CollisionExit"), 0);  // it went with its object, as destroyed
    EXPECT_TRUE(errors.empty());

    // The survivor is touched again by a newcomer as if the first had never been.
    engine::GameObject& next = Box("next", {0, 1, 0});
    Body(next);
    Steps(60);
    // The total is 2 because the log still holds the enter of the first crate.
    EXPECT_EQ(groundLog.Count("CollisionEnter"), 2);
}

// A scene unloaded over frames keeps its bodies until its objects are destroyed; its dying
// listeners hear nothing of them meanwhile.
TEST_F(ContactsTest, ADyingListenerHearsNoContacts) {
    engine::GameObject& ground = Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    // Keeps the ground out of the unload, so there is still something for the ball to land on.
    engine.DontDestroyOnLoad(ground);
    engine::GameObject& ball = Ball("ball", {0, 2, 0}, 0.25f);
    Body(ball);
    auto& ballLog = ball.AddComponent<ContactLog>();
    // Three steps make the ball fall only about 0.02, so the unload begins before it has touched
    // anything and the log is still empty.
    Steps(3);

    engine.BeginUnload(scene());
    Steps(100);
    EXPECT_LT(ball.transform().position().y, 0.5f) << "it fell onto the ground";
    EXPECT_TRUE(ballLog.entries.empty());
}

TEST_F(ContactsTest, SwitchingAColliderOffEndsItsPairWithoutAnExit) {
    engine::GameObject& zone = Box("zone", {0, 0, 0}, {4, 4, 4});
    auto* trigger = zone.GetComponent<engine::BoxCollider>();
    trigger->isTrigger = true;
    auto& zoneLog = zone.AddComponent<ContactLog>();
    engine::GameObject& ball = Ball("ball", {0, 0, 0}, 0.25f);
    // Without gravity the ball stays at the zone's centre, so only switching the collider can end
    // or start the pair.
    Body(ball, false);
    Steps(3);
    ASSERT_EQ(zoneLog.Count("TriggerEnter"), 1);

    trigger->SetEnabled(false);
    Steps(3);
    trigger->SetEnabled(true);
    Steps(3);
    EXPECT_EQ(zoneLog.Count("TriggerExit"), 0);
    // Enabling the collider again while the ball is still inside starts a new pair, hence a second
    // enter with no exit between the two.
    EXPECT_EQ(zoneLog.Count("TriggerEnter"), 2);
}

// The callbacks of a step come in one order, the same in every run with the same history: by
// pair, pairs in the order of their colliders' ids (slots of the object table, which a
// destroyed object's successor reuses), an ended pair's exit in its place among the others; in
// each pair the side of the lower id hears first. Game code reacts in this order (the first enemy
// a web hits, what a blast reaches first), so it may not change with the bookkeeping.
TEST_F(ContactsTest, EachStepsCallbacksComeInTheOrderOfTheCollidersIds) {
    std::vector<std::string> journal;
    const auto listen = [&journal](engine::GameObject& object) {
        object.AddComponent<Journal>().entries = &journal;
        return &object;
    };
    engine::GameObject& ground = *listen(Box("ground", {0, -0.5f, 0}, {20, 1, 4}));
    std::vector<engine::GameObject*> balls;
    for (const char* name : {"c", "a", "b"}) {
        balls.push_back(listen(Ball(name, {balls.size() * 3.0f - 3.0f, 0.25f, 0}, 0.25f)));
        Body(*balls.back());
    }
    engine::GameObject& zone = *listen(Box("zone", {3, 0.5f, 0}, {2, 2, 2}));
    zone.GetComponent<engine::BoxCollider>()->isTrigger = true;
    Steps(10);

    journal.clear();
    balls[1]->transform().SetPosition({0, 6, 0});  // "a" leaves the ground
    Steps(1);
    struct Meeting {
        engine::GameObject *low, *high;
        const char* what;
    };
    const auto key = [](const engine::GameObject* object) {
        const engine::ObjectId id = object->GetComponent<engine::Collider>()->Id();
        return std::pair(id.index, id.generation);
    };
    std::vector<Meeting> meetings{{&ground, balls[0], "CollisionStay"},
                                  {&ground, balls[1], "CollisionExit"},
                                  {&ground, balls[2], "CollisionStay"},
                                  {balls[2], &zone, "TriggerStay"}};
    for (Meeting& meeting : meetings) {
        if (key(meeting.high) < key(meeting.low)) std::swap(meeting.low, meeting.high);
    }
    std::sort(meetings.begin(), meetings.end(), [&](const Meeting& x, const Meeting& y) {
        return std::pair(key(x.low), key(x.high)) < std::pair(key(y.low), key(y.high));
    });
    std::vector<std::string> expected;
    for (const Meeting& meeting : meetings) {
        for (const auto* side : {meeting.low, meeting.high}) {
            const auto* other = side == meeting.low ? meeting.high : meeting.low;
            expected.push_back(side->name() + ">" + meeting.what + ":" + other->name());
        }
    }
    EXPECT_EQ(journal, expected);
}

}  // namespace
