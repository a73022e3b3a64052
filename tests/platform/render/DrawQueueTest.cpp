#include "platform/render/DrawQueue.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using Depths = std::vector<std::vector<float>>;

constexpr engine::NearPlane kNear{{0, 0, 0.3f}, 0.2f};  // looking along +Z from the origin

// Renderers along +Z in front of an eye at the origin; the queue is read back as which renderer
// each draw's copies belong to, by their z.
class DrawQueueTest : public testing_support::EngineFixture {
  protected:
    engine::MeshRenderer& Add(PrimitiveType type, float z,
                              std::shared_ptr<engine::Material> material) {
        engine::GameObject& object = Create("Renderer");
        object.transform().SetPosition({0, 0, z});
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetPrimitive(type);
        renderer.SetMaterial(std::move(material));
        renderers.push_back(&renderer);
        return renderer;
    }

    // Per draw, the z of each copy in it.
    Depths ZOf(const std::vector<engine::DrawBatch>& batches) const {
        Depths depths;
        for (const engine::DrawBatch& batch : batches) {
            depths.emplace_back();
            for (int i = batch.first; i < batch.first + batch.count; ++i)
                depths.back().push_back(queue.instances()[i].model[3].z);
        }
        return depths;
    }

    std::shared_ptr<engine::Material> stone = std::make_shared<engine::Material>(Color{1, 1, 1, 1});
    std::shared_ptr<engine::Material> moss = std::make_shared<engine::Material>(Color{0, 1, 0, 1});
    std::shared_ptr<engine::Material> painted = [] {
        auto material = std::make_shared<engine::Material>(Color{1, 1, 1, 1});
        material->SetMainTexture(
            std::make_shared<engine::Texture>(engine::Texture{1, 1, {255, 0, 0, 255}}));
        return material;
    }();
    std::shared_ptr<engine::Material> glass =
        std::make_shared<engine::Material>(Color{0, 0, 1, 0.5f});
    std::vector<engine::MeshRenderer*> renderers;
    engine::DrawQueue queue;
};

TEST_F(DrawQueueTest, OpaqueCopiesOfAMeshInAMaterialDrawTogetherNearestBatchFirst) {
    Add(PrimitiveType::Box, 30, stone);
    Add(PrimitiveType::Box, 10, stone);
    Add(PrimitiveType::Box, 5, painted);
    Add(PrimitiveType::Sphere, 20, stone);
    Add(PrimitiveType::Box, 20, stone);
    Add(PrimitiveType::Sphere, 2, stone).mesh = nullptr;  // nothing to draw
    queue.Build(renderers, {0, 0, 0}, kNear);
    EXPECT_EQ(ZOf(queue.opaque()), (Depths{{5}, {10, 20, 30}, {20}}));
    EXPECT_TRUE(queue.seeThrough().empty());
}

// Materials that share their textures share a draw, each copy in its own colours and numbers;
// one textured differently, or with windows, draws apart.
TEST_F(DrawQueueTest, MaterialsOfOneLookShareADrawInTheirOwnColours) {
    auto shiny = std::make_shared<engine::Material>(Color{0, 1, 0, 1});
    shiny->SetFloat(engine::Material::kSmoothness, 0.9f);
    auto lamp = std::make_shared<engine::Material>(Color{1, 1, 1, 1});
    lamp->SetColor(engine::Material::kEmissionColor, {1, 0.8f, 0.2f, 1});
    auto facade = std::make_shared<engine::Material>(Color{1, 0, 0, 1});
    facade->SetColor(engine::Material::kWindowGrid, {3, 3.2f, 0.4f, 0.5f});
    facade->SetColor(engine::Material::kWindowColor, {0.2f, 0.3f, 0.5f, 1});
    Add(PrimitiveType::Box, 10, stone);
    Add(PrimitiveType::Box, 20, moss);
    Add(PrimitiveType::Box, 30, lamp);
    Add(PrimitiveType::Box, 40, shiny);
    Add(PrimitiveType::Box, 50, facade);
    Add(PrimitiveType::Box, 60, painted);
    queue.Build(renderers, {0, 0, 0}, kNear);
    EXPECT_EQ(ZOf(queue.opaque()), (Depths{{10, 20, 30, 40}, {50}, {60}}));
    const auto& records = queue.instances();
    const int plain = queue.opaque().front().first;
    EXPECT_EQ(records[plain].baseColor, glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(records[plain + 1].baseColor, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(records[plain + 2].emission, glm::vec4(1, 0.8f, 0.2f, 0)) << "glows, dull";
    EXPECT_EQ(records[plain + 3].emission, glm::vec4(0, 0, 0, 0.9f)) << "dark, shiny";
    EXPECT_EQ(records[plain + 3].windowGrid, glm::vec4(0)) << "no windows";
    const engine::InstanceRecord& windows = records[queue.opaque()[1].first];
    EXPECT_EQ(windows.windowGrid, glm::vec4(3, 3.2f, 0.4f, 0.5f));
    EXPECT_EQ(windows.windowColor, glm::vec4(0.2f, 0.3f, 0.5f, 1));
}

// The street lies on a wider ground whose centre is nearer to the eye than the street's: the
// street, nearer by its surface, must draw first to hide the ground under it.
TEST_F(DrawQueueTest, OpaqueDrawsGoByTheNearestPointOfTheirBox) {
    engine::MeshRenderer& ground = Add(PrimitiveType::Plane, 20, moss);
    ground.transform().SetPosition({0, -0.02f, 20});
    ground.transform().SetLocalScale({8, 1, 14});
    engine::MeshRenderer& street = Add(PrimitiveType::Box, 25, stone);
    street.transform().SetPosition({0, -0.5f, 25});
    street.transform().SetLocalScale({12, 1, 70});
    queue.Build(renderers, {0, 1.6f, 0}, {{0, 1.6f, 0.3f}, 0.2f});
    EXPECT_EQ(ZOf(queue.opaque()), (Depths{{25}, {20}}));
}

TEST_F(DrawQueueTest, SeeThroughDrawsFarthestFirstAfterTheOpaqueOnes) {
    Add(PrimitiveType::Box, 10, glass);
    Add(PrimitiveType::Box, 30, glass);
    Add(PrimitiveType::Sphere, 20, glass);
    Add(PrimitiveType::Box, 40, stone);
    queue.Build(renderers, {0, 0, 0}, kNear);
    EXPECT_EQ(ZOf(queue.opaque()), (Depths{{40}}));
    EXPECT_EQ(ZOf(queue.seeThrough()), (Depths{{30}, {20}, {10}}));
    // Seen from the far end, the order turns round.
    queue.Build(renderers, {0, 0, 50}, {{0, 0, 49.7f}, 0.2f});
    EXPECT_EQ(ZOf(queue.seeThrough()), (Depths{{10}, {20}, {30}}));
}

// A second material is a pass over the first: it draws once every first pass has.
TEST_F(DrawQueueTest, SecondMaterialsDrawAfterEveryFirstPass) {
    Add(PrimitiveType::Box, 10, stone).SetMaterials({stone, painted});
    Add(PrimitiveType::Box, 20, painted);
    queue.Build(renderers, {0, 0, 0}, kNear);
    const Depths depths = ZOf(queue.opaque());
    EXPECT_EQ(depths, (Depths{{10}, {20}, {10}}));
    EXPECT_EQ(queue.opaque().back().material, painted.get());
}

// Back faces are skipped unless the near plane cuts the mesh open; a mirrored copy is wound the
// other way round.
TEST_F(DrawQueueTest, FacesFollowTheNearPlaneAndMirroring) {
    Add(PrimitiveType::Box, 10, stone);
    Add(PrimitiveType::Box, 20, stone).transform().SetLocalScale({-1, 1, 1});
    // Reaching behind the camera, but below the near plane's rectangle: a street.
    engine::MeshRenderer& street = Add(PrimitiveType::Box, 0, moss);
    street.transform().SetPosition({0, -1, 0});
    street.transform().SetLocalScale({4, 1, 60});
    // Around the eye, cut open by the near plane: an arm.
    Add(PrimitiveType::Box, 0.3f, glass).SetMaterial(std::make_shared<engine::Material>());
    queue.Build(renderers, {0, 0, 0}, kNear);
    std::map<float, engine::Faces> faces;
    for (const engine::DrawBatch& batch : queue.opaque()) {
        for (int i = batch.first; i < batch.first + batch.count; ++i)
            faces[queue.instances()[i].model[3].z] = batch.faces;
    }
    EXPECT_EQ(faces, (std::map<float, engine::Faces>{{0.0f, engine::Faces::Front},
                                                     {0.3f, engine::Faces::Both},
                                                     {10.0f, engine::Faces::Front},
                                                     {20.0f, engine::Faces::FrontMirrored}}));
}

TEST_F(DrawQueueTest, ShadowCastersBatchByMeshAloneStillOnesApart) {
    Add(PrimitiveType::Box, 10, stone);
    Add(PrimitiveType::Box, 20, moss);
    Add(PrimitiveType::Box, 25, moss);
    Add(PrimitiveType::Sphere, 30, stone).castShadows = false;
    Add(PrimitiveType::Sphere, 40, stone);
    queue.Build(renderers, {0, 0, 0}, kNear);
    const auto isStill = [](const engine::MeshRenderer& caster) {
        return caster.transform().position().z < 22;
    };
    queue.BuildCasters(renderers, isStill, true);
    EXPECT_EQ(ZOf(queue.stillCasters()), (Depths{{10, 20}}));
    EXPECT_EQ(queue.stillCasters()[0].material, nullptr);
    EXPECT_EQ(queue.movingCasters().size(), 2u) << "a box and a sphere";
    EXPECT_GE(queue.stillCasters()[0].first, 4) << "after the frame's own records";
    const auto sphere = engine::Mesh::Primitive(PrimitiveType::Sphere);
    for (const engine::DrawBatch& batch : queue.movingCasters()) {
        const auto& mesh = *batch.mesh;
        EXPECT_TRUE(mesh == engine::Mesh::Primitive(PrimitiveType::Box) ||
                    mesh == sphere->shadowCaster)
            << "the sphere casts its coarser shadow mesh, the box itself";
    }

    queue.BuildCasters(renderers, isStill, false);
    EXPECT_TRUE(queue.stillCasters().empty()) << "the kept map stands";
    EXPECT_EQ(queue.movingCasters().size(), 2u);
}

}  // namespace
