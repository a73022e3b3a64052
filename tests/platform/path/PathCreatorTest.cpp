/*
 * Checks a path built from waypoints: sampling by distance and by time fraction, rotation along
 * it, projecting points onto it, and the notice when it changes. Waypoints are given in the
 * object's space and sampled points come back in world space, so the fixture's offset of z = 5
 * runs through the expected values. SetWaypoints puts the new path in place before it raises
 * pathUpdated, so a listener can read it at once.
 */
#include <cmath>

#include "platform/path/PathCreator.h"
#include "support/EngineFixture.h"
#include "support/GlmExpect.h"

namespace {

constexpr float kTolerance = 1e-3f;

// Gives the shared helper this file's default tolerance. The call has to be qualified, as the bare
// name would call this function again without end.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = kTolerance) {
    testing_support::ExpectNear(actual, expected, tolerance);
}

using engine::EndOfPathInstruction;

class PathCreatorTest : public testing_support::EngineFixture {
  protected:
    // The object is moved before the waypoints are set, so the path is built with the offset
    // already in place.
    PathCreatorTest() {
        level.transform().SetPosition({0, 0, 5});
        // A straight 10-unit path along x, authored in the object's space (raised to z = 5).
        creator.SetWaypoints({{0, 0, 0}, {10, 0, 0}});
    }

    // Must stay above creator: members are initialised in the order of their declaration, and
    // creator is added to this object.
    engine::GameObject& level = Create("Path");
    engine::PathCreator& creator = level.AddComponent<engine::PathCreator>();
    // Asks the creator on each call, so a test reads the current path after it has set new
    // waypoints.
    const engine::VertexPath& path() { return creator.path(); }
};

TEST_F(PathCreatorTest, DistancesBeyondTheEndFollowTheEndOfPathInstruction) {
    EXPECT_NEAR(path().length(), 10.0f, 1e-4f);
    struct Case {
        float distance;
        EndOfPathInstruction end;
        float x;
    };
    // On this path of 10 units Loop wraps, so 25 becomes 5 and -3 becomes 7. Reverse goes there
    // and back in 20 units: 12 is 8 on the way back, 27 is 7 on the way out, 33 is 13 and so 7
    // again, and -3 mirrors to 3. Stop clamps to 0 and 10.
    const Case cases[] = {
        {4, EndOfPathInstruction::Loop, 4},     {4, EndOfPathInstruction::Reverse, 4},
        {4, EndOfPathInstruction::Stop, 4},     {12, EndOfPathInstruction::Loop, 2},
        {12, EndOfPathInstruction::Reverse, 8}, {12, EndOfPathInstruction::Stop, 10},
        {25, EndOfPathInstruction::Loop, 5},    {27, EndOfPathInstruction::Reverse, 7},
        {33, EndOfPathInstruction::Reverse, 7}, {25, EndOfPathInstruction::Stop, 10},
        {-3, EndOfPathInstruction::Loop, 7},    {-3, EndOfPathInstruction::Reverse, 3},
        {-3, EndOfPathInstruction::Stop, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "distance " << c.distance << ", instruction " << static_cast<int>(c.end));
        ExpectNear(path().GetPointAtDistance(c.distance, c.end), {c.x, 0, 5});
    }
}

TEST_F(PathCreatorTest, PointAtATimeFractionStopsAtTheEnd) {
    // The time is a fraction of the whole length, so 0.5 means 5 of the 10 units.
    ExpectNear(path().GetPointAtTime(0.5f, EndOfPathInstruction::Stop), {5, 0, 5});
    ExpectNear(path().GetPointAtTime(1.5f, EndOfPathInstruction::Stop), {10, 0, 5});
    ExpectNear(path().GetPointAtTime(0.0f, EndOfPathInstruction::Stop), {0, 0, 5});
}

TEST_F(PathCreatorTest, RotationLooksAlongThePathWithoutRolling) {
    for (EndOfPathInstruction end : {EndOfPathInstruction::Loop, EndOfPathInstruction::Reverse}) {
        // Distance 13 means 3 under Loop and 7 on the way back under Reverse. Forward is +X in
        // both cases, because the rotation follows the direction of the path and does not turn
        // round with a returning traveller.
        const glm::quat rotation = path().GetRotationAtDistance(13.0f, end);
        ExpectNear(rotation * glm::vec3(0, 0, 1), {1, 0, 0});
        ExpectNear(rotation * glm::vec3(0, 1, 0), {0, 1, 0});
    }

    // A corner: leaving along +x, arriving along +z.
    creator.SetWaypoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    ExpectNear(path().GetRotationAtDistance(0.0f, EndOfPathInstruction::Stop) * glm::vec3(0, 0, 1),
               {1, 0, 0}, 0.02f);
    ExpectNear(path().GetRotationAtDistance(path().length(), EndOfPathInstruction::Stop) *
                   glm::vec3(0, 0, 1),
               {0, 0, 1}, 0.02f);
    // The last waypoint (10, 0, 10) plus the object's 5 along z.
    ExpectNear(path().GetPointAtDistance(path().length(), EndOfPathInstruction::Stop), {10, 0, 15});
}

TEST_F(PathCreatorTest, ClosestDistanceProjectsOntoThePath) {
    struct Case {
        glm::vec3 point;
        float distance;
    };
    // Height and depth do not matter on a path along x: the nearest point has the same x. The
    // points at x = 15 and x = -6 lie beyond the ends and are held at distances 10 and 0.
    for (const Case& c :
         {Case{{3, 2, 5}, 3}, Case{{7.5f, -4, 9}, 7.5f}, Case{{15, 0, 5}, 10}, Case{{-6, 1, 5}, 0}})
        EXPECT_NEAR(path().GetClosestDistanceAlongPath(c.point), c.distance, 1e-3f)
            << c.point.x << ", " << c.point.y << ", " << c.point.z;
    ExpectNear(path().GetClosestPointOnPath({3, 2, 7}), {3, 0, 5});
}

TEST_F(PathCreatorTest, PathUpdatedIsRaisedWithTheNewPathInPlace) {
    // A follower re-places itself at the closest distance of the new path.
    float distanceTravelled = -1.0f;
    int updates = 0;
    creator.pathUpdated.Subscribe([&] {
        ++updates;
        distanceTravelled = creator.path().GetClosestDistanceAlongPath({0, 0, 5});
    });
    creator.SetWaypoints({{-4, 0, 0}, {6, 0, 0}});
    EXPECT_EQ(updates, 1);
    // The new path starts at x = -4, so x = 0 lies 4 units along it. The old path, which started
    // at x = 0, would have given 0.
    EXPECT_NEAR(distanceTravelled, 4.0f, 1e-3f);
}

TEST_F(PathCreatorTest, APathWithoutWaypointsAnswersHarmlessly) {
    creator.SetWaypoints({});
    EXPECT_TRUE(path().empty());
    EXPECT_FLOAT_EQ(path().length(), 0.0f);
    // With no point to place, the answer is the plain origin, without the object's offset.
    ExpectNear(path().GetPointAtDistance(3.0f), {0, 0, 0});
    EXPECT_FLOAT_EQ(path().GetClosestDistanceAlongPath({1, 2, 3}), 0.0f);
    ExpectNear(path().GetRotationAtDistance(1.0f) * glm::vec3(0, 0, 1), {0, 0, 1});

    creator.SetWaypoints({{1, 1, 1}});
    // One waypoint makes a path of no length, so distance 3 stops on that point, moved by the
    // offset to z = 6.
    ExpectNear(path().GetPointAtDistance(3.0f, EndOfPathInstruction::Stop), {1, 1, 6});
}

TEST_F(PathCreatorTest, WaypointsSetBeforeCreationBuildThePathAtCreation) {
    engine::PathCreator* loaded = nullptr;
    {
        // The batch holds back the component's creation until the block ends, which leaves time to
        // fill in its fields as a loader would. The path is therefore still empty inside the block
        // and built after it.
        engine::Engine::CreationBatch batch(engine);
        loaded = &Create("Authored").AddComponent<engine::PathCreator>();
        // Written straight to the field instead of through SetWaypoints, so that creation alone
        // has to build the path.
        loaded->waypoints = {{0, 0, 0}, {0, 0, 6}};
        EXPECT_TRUE(loaded->path().empty());
    }
    EXPECT_NEAR(loaded->path().length(), 6.0f, 1e-4f);
}

}  // namespace
