/*
 * Builds meshes from rounded boxes, lathes and sweeps and checks them by their geometry, not
 * against stored vertex lists. ExpectSoundSurface holds the checks on winding, normals and UVs,
 * and meshes built in code and from JSON both pass through it. The tests then measure bounds and a
 * corner's reach, and count the errors that faulty JSON parts report.
 */
#include "platform/render/MeshBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

namespace {

using engine::Mesh;
using engine::MeshBuilder;

// Every triangle faces the way its corners' normals point, every normal is of unit length and
// every UV lies on the unit square: what lighting, culling and textures need of a mesh.
void ExpectSoundSurface(const Mesh& mesh) {
    // The loops below would pass an empty mesh without checking anything. A failed ASSERT leaves
    // this helper alone; the calling test goes on.
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    for (const engine::Vertex& vertex : mesh.vertices) {
        ASSERT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f);
        ASSERT_GE(vertex.uv.x, 0.0f);
        ASSERT_LE(vertex.uv.x, 1.0f);
        ASSERT_GE(vertex.uv.y, 0.0f);
        ASSERT_LE(vertex.uv.y, 1.0f);
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const engine::Vertex& a = mesh.vertices[mesh.indices[i]];
        const engine::Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const engine::Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        // The cross product points to the side from which a, b, c run counter-clockwise. A
        // triangle without area gives a zero vector and fails the strict comparison too.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        ASSERT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
    }
}

// How far the mesh reaches from the origin along `direction`.
float DistanceFromCentre(const Mesh& mesh, glm::vec3 direction) {
    float farthest = 0.0f;
    for (const engine::Vertex& vertex : mesh.vertices)
        farthest = std::max(farthest, glm::dot(vertex.position, glm::normalize(direction)));
    return farthest;
}

TEST(MeshBuilderTest, ShapesHaveTheirSizeAndASoundSurface) {
    struct Case {
        const char* name;
        Mesh mesh;
        glm::vec3 low, high;
    };
    const std::vector<glm::vec2> vase{{0, 0}, {0.5f, 0.1f}, {0.3f, 1}, {0.4f, 1.5f}, {0, 1.6f}};
    // The first segment climbs at 45 degrees, so the starting ring of radius 0.2 is tilted and
    // reaches 0.2 * 0.707 = 0.141 below and behind the origin, but the full 0.2 along X. The last
    // segment runs along Z, so the end stays flat at 1.5.
    const std::vector<glm::vec3> arc{{0, 0, 0}, {0, 0.5f, 0.5f}, {0, 0.5f, 1.5f}};
    const std::vector<float> taper{0.2f, 0.15f, 0.1f};
    // "Placed" scales X by -1, a mirroring that reverses the winding unless the builder turns the
    // triangles back. Its half size of 0.5 around x = 3 gives 2.5 to 3.5, and the doubled Y gives
    // -1 to 1.
    const Case cases[] = {
        {"RoundedBox",
         MeshBuilder().RoundedBox({2, 1, 0.5f}, 0.1f, 3).Build(),
         {-1, -0.5f, -0.25f},
         {1, 0.5f, 0.25f}},
        {"SquareBox", MeshBuilder().RoundedBox({1, 1, 1}, 0.0f, 1).Build(), glm::vec3(-0.5f),
         glm::vec3(0.5f)},
        {"Lathe", MeshBuilder().Lathe(vase, 12).Build(), {-0.5f, 0, -0.5f}, {0.5f, 1.6f, 0.5f}},
        {"Sweep",
         MeshBuilder().Sweep(arc, taper, 8).Build(),
         {-0.2f, -0.141f, -0.141f},
         {0.2f, 0.642f, 1.5f}},
        {"Placed",
         MeshBuilder()
             .RoundedBox({1, 1, 1}, 0.2f, 2,
                         glm::scale(glm::translate(glm::mat4(1), {3, 0, 0}), {-1, 2, 1}))
             .Build(),
         {2.5f, -1, -0.5f},
         {3.5f, 1, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSoundSurface(c.mesh);
        // Normals point away from the box's centre: lit from outside, not inside out.
        const glm::vec3 centre = (c.mesh.boundsMin + c.mesh.boundsMax) * 0.5f;
        // Limited to the boxes, because the vase narrows at its neck and the sweep bends, so their
        // outward normals need not point away from the centre of the bounds.
        if (std::string_view(c.name).find("Box") != std::string_view::npos ||
            std::string_view(c.name) == "Placed") {
            for (const engine::Vertex& vertex : c.mesh.vertices)
                ASSERT_GT(glm::dot(vertex.normal, vertex.position - centre), 0.0f);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(c.mesh.boundsMin[axis], c.low[axis], 0.03f) << "axis " << axis;
            EXPECT_NEAR(c.mesh.boundsMax[axis], c.high[axis], 0.03f) << "axis " << axis;
        }
    }
}

TEST(MeshBuilderTest, RoundedCornersLieOnTheirSphere) {
    const Mesh mesh = MeshBuilder().RoundedBox({1, 1, 1}, 0.25f, 4).Build();
    // The corner's farthest point along the diagonal: the corner sphere's centre plus its radius.
    const float expected = glm::length(glm::vec3(0.25f)) + 0.25f;
    EXPECT_NEAR(DistanceFromCentre(mesh, {1, 1, 1}), expected, 1e-3f);
    EXPECT_LT(DistanceFromCentre(mesh, {1, 1, 1}), glm::length(glm::vec3(0.5f)));
}

TEST(MeshBuilderTest, ContentDescribesMeshesAndBadPartsAreReported) {
    struct Reporter final : engine::FieldContext {
        std::vector<std::string> errors;
        void Error(std::string_view message) override { errors.emplace_back(message); }
        engine::GameObject* FindObject(std::string_view) override { return nullptr; }
        std::optional<std::string> PathOf(const engine::GameObject&) override { return {}; }
    };
    struct Case {
        const char* name;
        const char* json;
        bool built;
        std::size_t errors;
    };
    // A bad part costs one error and its own place, not the whole mesh: the box beside the teapot
    // is still built. The sweep has two path points but one radius and is the sole part, so no
    // mesh results and two errors are expected.
    const Case cases[] = {
        {"every shape",
         R"({"parts": [{"shape": "RoundedBox", "size": [1, 2, 1], "radius": 0.2},
                       {"shape": "Lathe", "profile": [[0, 0], [1, 1], [0, 2]], "position": [0, 2, 0]},
                       {"shape": "Sweep", "path": [[0, 0, 0], [0, 0, 1]], "radii": [0.1, 0.2],
                        "rotation": [0, 90, 0], "scale": [2, 2, 2]}]})",
         true, 0},
        {"an unknown shape is left out",
         R"({"parts": [{"shape": "Teapot"}, {"shape": "RoundedBox", "size": [1, 1, 1]}]})", true,
         1},
        {"a sweep without a radius each", R"({"parts": [{"shape": "Sweep", "path": [[0, 0, 0],
            [0, 0, 1]], "radii": [0.1]}]})",
         false, 2},
        {"no parts", R"({"shapes": []})", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh reporter for each case keeps the error counts from adding up.
        Reporter reporter;
        const auto mesh = MeshBuilder::FromJson(engine::Json::parse(c.json), reporter);
        EXPECT_EQ(mesh != nullptr, c.built);
        EXPECT_EQ(reporter.errors.size(), c.errors);
        if (mesh) ExpectSoundSurface(*mesh);
    }
}

}  // namespace
