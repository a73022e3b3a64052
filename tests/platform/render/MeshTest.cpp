/*
 * Checks the built-in primitive meshes that are looked up by name. The solid shapes and the plane
 * go through one table of expected bounds, which also covers sharing, the coarser shadow mesh,
 * index ranges and normals. The web has its own test, because it is made of many thin boxes and
 * its normals must be judged strand by strand.
 */
#include "platform/render/Mesh.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using engine::Mesh;
using engine::PrimitiveType;

TEST(MeshTest, PrimitivesHaveTheirAuthoredSizeAndOutwardNormals) {
    struct Case {
        const char* name;
        glm::vec3 low, high;
        bool round;  // casts shadows through a coarser mesh of the same size
    };
    const Case cases[] = {
        {"Box", glm::vec3(-0.5f), glm::vec3(0.5f), false},
        {"Sphere", glm::vec3(-0.5f), glm::vec3(0.5f), true},
        {"Capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
        {"Cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
        {"Plane", {-5, 0, -5}, {5, 0, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto type = engine::PrimitiveTypeFromName(c.name);
        ASSERT_TRUE(type);
        const auto mesh = Mesh::Primitive(*type);
        // Compares pointers, not contents: asking twice for a type must give the same mesh object.
        EXPECT_EQ(mesh, Mesh::Primitive(*type)) << "shared";
        // An ASSERT, because the checks below dereference the shadow mesh of round shapes. Box and
        // plane must have none.
        ASSERT_EQ(mesh->shadowCaster != nullptr, c.round);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh->boundsMin[axis], c.low[axis], 1e-5f);
            EXPECT_NEAR(mesh->boundsMax[axis], c.high[axis], 1e-5f);
            if (!c.round) continue;
            // The coarser mesh must keep the full extent, or the shadow would be smaller than the
            // shape that casts it.
            EXPECT_NEAR(mesh->shadowCaster->boundsMin[axis], c.low[axis], 1e-5f);
            EXPECT_NEAR(mesh->shadowCaster->boundsMax[axis], c.high[axis], 1e-5f);
        }
        if (c.round) {
            EXPECT_LE(mesh->shadowCaster->indices.size(), mesh->indices.size() / 2);
        }
        ASSERT_EQ(mesh->indices.size() % 3, 0u);
        for (uint32_t index : mesh->indices)
            ASSERT_LT(index, mesh->vertices.size());
        for (const engine::Vertex& vertex : mesh->vertices) {
            EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
            // Every shape is convex around its centre (the plane's normal points up).
            const glm::vec3 out =
                *type == PrimitiveType::Plane ? glm::vec3(0, 1, 0) : vertex.position;
            // The plane's vertices lie at y = 0, so their positions are at right angles to its
            // normal and could not tell up from down; a fixed up vector stands in for them.
            EXPECT_GE(glm::dot(vertex.normal, out), -1e-4f);
        }
    }
    EXPECT_FALSE(engine::PrimitiveTypeFromName("Teapot"));
}

TEST(MeshTest, TheWebSpansAUnitAcrossItsPlaneInStrandsThatFaceOutOfThemselves) {
    const auto type = engine::PrimitiveTypeFromName("Web");
    ASSERT_TRUE(type);
    const auto web = Mesh::Primitive(*type);
    EXPECT_EQ(engine::PrimitiveTypeName(*type), "Web");
    for (int axis = 0; axis < 2; ++axis) {
        EXPECT_NEAR(web->boundsMin[axis], -0.5f, 1e-5f);
        EXPECT_NEAR(web->boundsMax[axis], 0.5f, 1e-5f);
    }
    // The loop above leaves out Z, where the web has just the thickness of its strands.
    EXPECT_LT(web->boundsMax.z - web->boundsMin.z, 0.02f) << "flat";
    ASSERT_EQ(web->indices.size() % 3, 0u);
    // Every strand is a box of four-vertex faces: each face turns away from its box's centre.
    ASSERT_EQ(web->vertices.size() % 24, 0u);
    // Relies on each strand's vertices being stored together: 6 faces of 4 corners make 24. A box
    // corner appears in three faces, so the plain average of the 24 positions is the box's centre.
    for (std::size_t box = 0; box < web->vertices.size(); box += 24) {
        glm::vec3 centre(0.0f);
        for (std::size_t v = box; v < box + 24; ++v)
            centre += web->vertices[v].position / 24.0f;
        for (std::size_t v = box; v < box + 24; ++v) {
            const engine::Vertex& vertex = web->vertices[v];
            EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
            EXPECT_GT(glm::dot(vertex.normal, vertex.position - centre), 0.0f) << v;
        }
    }
    // Its triangles wind as the other shapes' do: counter-clockwise seen from outside.
    for (std::size_t i = 0; i < web->indices.size(); i += 3) {
        const glm::vec3 a = web->vertices[web->indices[i]].position;
        const glm::vec3 b = web->vertices[web->indices[i + 1]].position;
        const glm::vec3 c = web->vertices[web->indices[i + 2]].position;
        // One corner's normal is enough here, since the corners of a flat face share its
        // direction.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), web->vertices[web->indices[i]].normal), 0.0f);
    }
}

}  // namespace
