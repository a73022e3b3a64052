/*
 * Gives mesh colliders to static and moving objects and checks them through queries, resting
 * heights and logged errors. The static floor is queried before the first step and then has a ball
 * dropped on it, while the mesh on a body has to land on a box.
 */
#include <array>

#include "PhysicsFixture.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"

namespace {

class MeshColliderTest : public testing_support::PhysicsFixture {
  protected:
    // A 10 × 10 floor of two triangles at y = 0, facing up.
    engine::MeshCollider& Floor(engine::GameObject& object) {
        auto& mesh = object.AddComponent<engine::MeshCollider>();
        // The triangles are wound so that their normals point to +y: for 0, 2, 1 the edges (10, 0,
        // 10) and (10, 0, 0) have the cross product (0, 100, 0).
        mesh.SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2});
        return mesh;
    }
};

TEST_F(MeshColliderTest, StaticMeshAnswersRaysAndStopsBodies) {
    engine::GameObject& floor = Create("floor");
    floor.transform().SetLocalScale({2, 1, 2});  // 20 × 20 now
    Floor(floor);
    auto& ball = Body(Ball("ball", {8, 2, 8}, 0.5f));

    engine::RaycastHit hit;
    // x = 8 and z = -8 lie outside the unscaled floor, which ends at 5, so a hit proves that the
    // object's scale reaches the mesh.
    ASSERT_TRUE(engine::Physics::Raycast({8, 5, -8}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "floor");
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3);
    EXPECT_NEAR(std::abs(hit.normal.y), 1.0f, 1e-3);

    std::array<engine::Handle<engine::Collider>, 4> found;
    EXPECT_EQ(engine::Physics::OverlapSphereNonAlloc({-8, 0.2f, 3}, 0.3f, found), 1);
    EXPECT_EQ(found[0]->gameObject().name(), "floor");
    // A sphere of 0.3 at height 0.2 reaches 0.1 below the floor, but at 0.4 it stops 0.1 above it.
    EXPECT_EQ(engine::Physics::OverlapSphereNonAlloc({-8, 0.4f, 3}, 0.3f, found), 0);

    Steps(100);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.03f);
}

TEST_F(MeshColliderTest, MeshOnADynamicBodyFallsAsItsHullAndABadMeshIsReported) {
    Box("ground", {0, -0.5f, 0}, {20, 1, 20});
    engine::GameObject& rock = Create("rock");
    rock.transform().SetPosition({0, 3, 0});
    // A tetrahedron standing on a 1 × 1 triangle, 1 high.
    rock.AddComponent<engine::MeshCollider>().SetMesh({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                                                      {0, 1, 2, 0, 1, 3, 0, 2, 3, 1, 2, 3});
    auto& body = Body(rock);
    // Keeps the rock from tipping over, so its origin, which lies in its base, must come to rest
    // at y = 0.
    body.constraints = engine::RigidbodyConstraints::FreezeRotation;
    Steps(100);
    EXPECT_NEAR(rock.transform().position().y, 0.0f, 0.05f);

    engine::GameObject& broken = Create("broken");
    // A single vertex with indices up to 2 cannot form a triangle.
    broken.AddComponent<engine::MeshCollider>().SetMesh({{0, 0, 0}}, {0, 1, 2});
    Steps(1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken"), std::string::npos);
}

}  // namespace
