/*
 * Places colliders at known spots and asks rays, sphere casts and overlaps what they find,
 * comparing counts, distances and names with the geometry. The queries are static calls that reach
 * the current physics world without being given one. Most are made without stepping first, so they
 * must see objects as placed. The overlaps and sphere casts fill a buffer owned by the caller and
 * return how many entries are valid. The last test checks which world is current as worlds come
 * and go.
 */
#include <array>
#include <memory>

#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"

namespace {

using engine::Handle;
using engine::LayerMask;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;

class QueriesTest : public testing_support::PhysicsFixture {};

// The near face of a unit box centred at z = 5 is at 4.5, so a ray of length 4.4 misses it and one
// of 4.6 hits.
TEST_F(QueriesTest, RayFindsTheNearestColliderOnTheMaskWithinItsLength) {
    Box("near", {0, 0, 5}, glm::vec3(1.0f), 8);
    Box("far", {0, 0, 10}, glm::vec3(1.0f), 9);
    struct Case {
        const char* name;
        LayerMask mask;
        float maxDistance;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    const Case cases[] = {
        {"everything", LayerMask::Everything(), Physics::kInfinity, "near", 4.5f},
        {"far layer only", LayerMask::Of(9), Physics::kInfinity, "far", 9.5f},
        {"no layer", LayerMask::Nothing(), Physics::kInfinity, nullptr, 0},
        {"too short", LayerMask::Everything(), 4.4f, nullptr, 0},
        {"just long enough", LayerMask::Everything(), 4.6f, "near", 4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        // The direction has length 2 on purpose: distances are still in world units, so it must be
        // normalised by the query.
        const bool found = Physics::Raycast({0, 0, 0}, {0, 0, 2}, hit, c.maxDistance, c.mask);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject().name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3);
        // The ray starts at the origin and runs along z, so the hit's z equals its distance.
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3);
    }
}

TEST_F(QueriesTest, RaySeesObjectsMovedSinceTheLastStepAndSkipsTriggersWhenAsked) {
    engine::GameObject& zone = Box("zone", {0, 0, 3});
    zone.GetComponent<engine::BoxCollider>()->isTrigger = true;
    engine::GameObject& wall = Box("wall", {0, 0, 50});
    Steps(1);
    // The wall was at 50 in the last step, so finding its face at 7.5 proves that the query took
    // in the move.
    wall.transform().SetPosition({0, 0, 8});  // no step since

    RaycastHit hit;
    // Without the last argument triggers count as hits, so the zone in front of the wall is found
    // first.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "zone");
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity,
                                 LayerMask::Everything(), QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject().name(), "wall");
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3);

    // A later move in the same frame is seen once synced (or at the next step or frame).
    wall.transform().SetPosition({0, 0, 6});
    // The ray above has already read the transforms in this frame, so the new move is pushed to
    // the world explicitly. The face is now at 6 - 0.5 = 5.5.
    world.SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity,
                                 LayerMask::Everything(), QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3);
    wall.transform().SetPosition({0, 0, 9});
    engine.Step();
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, Physics::kInfinity,
                                 LayerMask::Everything(), QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3);
}

// The head is a child with a collider and no body, so it belongs to the parent's body. The hit
// must tell the two apart: its collider is the part struck, while rigidbody() and transform() are
// those of the body's object.
TEST_F(QueriesTest, RayHitsTheRightPartOfABodyMadeOfSeveralColliders) {
    engine::GameObject& body = Create("body");
    Body(body, false);
    engine::GameObject& head = Create("head", &body);
    head.transform().SetLocalPosition({0, 2, 0});
    head.SetLayer(5);
    head.AddComponent<engine::SphereCollider>().radius = 0.5f;
    body.AddComponent<engine::BoxCollider>();

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 2, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "head");
    EXPECT_EQ(hit.rigidbody(), body.GetComponent<engine::Rigidbody>());
    EXPECT_EQ(hit.transform(), &body.transform());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    ASSERT_TRUE(Physics::Raycast({0, 0, -5}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "body");
    // The ray runs at the head's height, above the box. The head is on layer 5, so a mask of layer
    // 0 finds nothing: the layer is that of the collider's own object, not of the body.
    EXPECT_FALSE(Physics::Raycast({0, 2, -5}, {0, 0, 1}, hit, 100.0f, LayerMask::Of(0)));
}

// A sphere of radius 0.5 cast along +z touches the edge of a box whose side lies 0.3 beside the
// ray when its centre is 0.4 before the box's face: sqrt(0.3² + 0.4²) = 0.5.
TEST_F(QueriesTest, SphereCastFindsCollidersBesideTheRayNearestFirst) {
    Ball("ball", {0, 0, 10}, 0.5f);
    // The post spans x 0.3 to 0.5 and z 4.9 to 5.1, so its nearest edge is at x = 0.3, z = 4.9.
    // The sphere touches it with its centre 0.4 earlier, at 4.5.
    Box("post", {0.4f, 0, 5}, {0.2f, 0.2f, 0.2f});
    Box("aside", {3, 0, 7}, glm::vec3(1.0f));

    std::array<RaycastHit, 5> hits;
    ASSERT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.5f, {0, 0, 1}, hits, 100.0f), 2);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "post");
    EXPECT_NEAR(hits[0].distance, 4.5f, 0.01f);
    EXPECT_NEAR(hits[0].point.x, 0.3f, 0.01f);
    EXPECT_NEAR(hits[0].point.z, 4.9f, 0.01f);
    EXPECT_EQ(hits[1].collider->gameObject().name(), "ball");
    // The two radii of 0.5 are taken off the 10 between the centres, which leaves 9.
    EXPECT_NEAR(hits[1].distance, 9.0f, 0.01f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "ball");  // the thin ray passes the post

    std::array<RaycastHit, 1> one;
    // With room for one hit the nearest must be kept, not just whichever is found first.
    ASSERT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.5f, {0, 0, 1}, one, 100.0f), 1);
    EXPECT_EQ(one[0].collider->gameObject().name(), "post");
    // The cast of length 5 reaches the post at 4.5 but not the ball at 9.
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.5f, {0, 0, 1}, hits, 5.0f), 1);
    // A radius of 0.2 clears the post's edge at 0.3, so only the ball is left.
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, 0.2f, {0, 0, 1}, hits, 100.0f), 1);
}

TEST_F(QueriesTest, OverlapBoxUsesHalfExtentsAndRotation) {
    Box("centre", {0, 0, 0});
    Box("right", {1.5f, 0, 0});  // its near face at x = 1
    Box("far right", {3, 0, 0}, glm::vec3(1.0f), 4);

    std::array<Handle<engine::Collider>, 8> found;
    const glm::vec3 halfExtents(1.2f, 0.2f, 0.2f);
    // Half extents of 1.2 reach past the right box's face at x = 1, and those of 0.9 below do not.
    // Taken as full sizes, 1.2 would reach only 0.6 and find one box.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 0}, halfExtents, found), 2);
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 0}, {0.9f, 0.2f, 0.2f}, found), 1);
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    // A quarter turn about y swings the long side from x to z, so the right box is out of reach
    // again.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 0}, halfExtents, found, quarterTurn), 1);
    ASSERT_EQ(
        Physics::OverlapBoxNonAlloc({2.5f, 0, 0}, {1, 1, 1}, found, {1, 0, 0, 0}, LayerMask::Of(4)),
        1);
    EXPECT_EQ(found[0]->gameObject().name(), "far right");

    std::array<Handle<engine::Collider>, 1> single;
    // Two boxes overlap, but the count is limited to the buffer's size.
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 0}, halfExtents, single), 1);
}

TEST_F(QueriesTest, OverlapSphereReportsEachColliderOnceAndForgetsDestroyedOnes) {
    engine::GameObject& near = Ball("near", {1, 0, 0}, 0.5f);
    Box("touching", {0, -1.2f, 0}, glm::vec3(1.0f));
    Ball("outside", {3, 0, 0}, 0.5f);

    std::array<Handle<engine::Collider>, 4> found;
    // The near ball begins at x = 0.5 and the box's top is at y = -0.7, both within 0.8, while the
    // outside ball begins at 2.5.
    ASSERT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.8f, found), 2);
    EXPECT_NE(found[0], found[1]);

    engine.Destroy(near);
    engine.Step();
    // The order of the results is not fixed, so the test asks only that one of the two handles has
    // gone empty.
    EXPECT_FALSE(found[0] && found[1]);  // the buffer's handle to it no longer resolves
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 0}, 0.8f, found), 1);
    EXPECT_EQ(found[0]->gameObject().name(), "touching");
}

TEST_F(QueriesTest, BadArgumentsFindNothing) {
    Box("box", {0, 0, 2});
    RaycastHit hit;
    std::array<RaycastHit, 2> hits;
    std::array<Handle<engine::Collider>, 2> found;
    // A zero direction gives no ray to follow. The shapes further down are placed at the box's own
    // centre, so only their bad sizes can keep them from finding it.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, -1.0f));
    EXPECT_EQ(Physics::SphereCastNonAlloc({0, 0, 0}, -1.0f, {0, 0, 1}, hits), 0);
    EXPECT_EQ(Physics::OverlapSphereNonAlloc({0, 0, 2}, 0.0f, found), 0);
    EXPECT_EQ(Physics::OverlapBoxNonAlloc({0, 0, 2}, {1, -1, 1}, found), 0);
    // Bad arguments are answered with an empty result and no logged error.
    EXPECT_TRUE(errors.empty());
}

// Worlds may end in any order (a second engine made and dropped while the first runs on): the
// queries go to the newest world still alive, and to none once every world has gone.
TEST(PhysicsWorldCurrentTest, FollowsTheNewestLiveWorldWhicheverEndsFirst) {
    // Worlds are made directly, without the fixture, which would bring in a world of its own and
    // change what is current.
    auto older = std::make_unique<engine::PhysicsWorld>();
    auto newer = std::make_unique<engine::PhysicsWorld>();
    EXPECT_EQ(engine::PhysicsWorld::Current(), newer.get());
    older.reset();
    EXPECT_EQ(engine::PhysicsWorld::Current(), newer.get());
    newer.reset();
    // The older world ended first, and it must not come back as current when the newer one goes.
    EXPECT_EQ(engine::PhysicsWorld::Current(), nullptr);
}

}  // namespace
