/*
 * Checks which spheres a wall hides from a camera, and what that does to a frame's draws and
 * shadow casters. Add collects the renderers in one list, from which the occluders are built for a
 * view. After that either Hides judges a single mesh, or a draw queue is built with the occluders
 * and leaves out what they cover.
 */
#include "platform/render/BoxOccluders.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/DrawQueue.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::PrimitiveType;

// A camera at eye height looking down +Z; a wall 10 m wide and 6 m high 10 m ahead of it.
class BoxOccludersTest : public testing_support::EngineFixture {
  protected:
    // The wall goes in first, so renderers.front() is the wall in every test.
    BoxOccludersTest() { Add(PrimitiveType::Box, {0, 3, 10}, {10, 6, 1}); }

    engine::MeshRenderer& Add(PrimitiveType type, const glm::vec3& centre, const glm::vec3& size,
                              float alpha = 1.0f) {
        engine::GameObject& object = Create("Renderer");
        object.transform().SetPosition(centre);
        object.transform().SetLocalScale(size);
        auto& renderer = object.AddComponent<engine::MeshRenderer>();
        renderer.SetPrimitive(type);
        // Each renderer gets a material of its own, so recolouring the wall changes no sphere.
        renderer.SetMaterial(std::make_shared<engine::Material>(Color{0.5f, 0.5f, 0.5f, alpha}));
        renderers.push_back(&renderer);
        return renderer;
    }

    // Whether a sphere of `size` at `centre` is left out as hidden.
    bool Hidden(const glm::vec3& centre, float size) {
        engine::MeshRenderer& sphere = Add(PrimitiveType::Sphere, centre, glm::vec3(size));
        // Built anew on each call, so a change to the wall's colour or shape since the last call
        // counts.
        occluders.Build(renderers, viewProjection, 540);
        const bool hidden = occluders.Hides(*sphere.mesh, sphere.transform().localToWorldMatrix());
        // Add put the sphere last, so this removes exactly it; the list must not keep a pointer to
        // a renderer about to be destroyed.
        renderers.pop_back();
        engine.Destroy(sphere.gameObject());
        return hidden;
    }

    // Must stay declared before viewProjection, whose initialiser reads it.
    const glm::vec3 eye{0, 1.6f, 0};
    const glm::mat4 viewProjection = glm::perspective(glm::radians(60.0f), 0.5625f, 0.3f, 1000.0f) *
                                     glm::lookAt(eye, eye + glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
    std::vector<engine::MeshRenderer*> renderers;
    engine::BoxOccluders occluders;
};

struct Case {
    const char* name;
    glm::vec3 centre;
    float size;
    bool hidden;
};

class BoxOccludersCases : public BoxOccludersTest, public testing::WithParamInterface<Case> {};

TEST_P(BoxOccludersCases, AWallHidesWhatLiesWhollyBehindItAndWithinItsOutline) {
    EXPECT_EQ(Hidden(GetParam().centre, GetParam().size), GetParam().hidden);
}

// Outlines are judged in perspective: from the eye at 1.6, the sight line over the wall's front
// top edge (height 6, z 9.5) reaches about 10.9 at z 20. A sphere centred at 8 stays under it
// although the wall is only 6 high; one of size 2 at 10.5 rises past it.
INSTANTIATE_TEST_SUITE_P(Spheres, BoxOccludersCases,
                         testing::Values(Case{"BehindTheMiddle", {0, 2, 20}, 2, true},
                                         Case{"FarBehindTheMiddle", {0, 3, 60}, 8, true},
                                         Case{"HighButStillBehind", {0, 8, 20}, 2, true},
                                         Case{"InFront", {0, 2, 5}, 1, false},
                                         Case{"ReachingIntoTheWall", {0, 2, 11}, 2.5f, false},
                                         Case{"PeekingOverTheTop", {0, 10.5f, 20}, 2, false},
                                         Case{"PastTheSide", {10, 2, 20}, 2, false},
                                         Case{"BehindTheEye", {0, 2, -20}, 2, false}),
                         [](const testing::TestParamInfo<Case>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // hold only letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// Only an opaque box hides: not a see-through one, not another shape.
TEST_F(BoxOccludersTest, OnlyOpaqueBoxesHide) {
    renderers.front()->sharedMaterials().front()->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_FALSE(Hidden({0, 2, 20}, 2));
    // Opaque again, so that only the shape can explain the second result.
    renderers.front()->sharedMaterials().front()->SetColor({0.5f, 0.5f, 0.5f, 1});
    renderers.front()->SetPrimitive(PrimitiveType::Sphere);
    EXPECT_FALSE(Hidden({0, 2, 20}, 2));
}

// The frame's draws leave out what the wall hides, the shadows keep it.
TEST_F(BoxOccludersTest, TheFrameLeavesOutTheHiddenButItsShadowsKeepThem) {
    Add(PrimitiveType::Sphere, {0, 2, 20}, glm::vec3(2));
    Add(PrimitiveType::Sphere, {0, 2, 5}, glm::vec3(1));
    occluders.Build(renderers, viewProjection, 540);
    engine::DrawQueue queue;
    queue.Build(renderers, eye, {eye + glm::vec3(0, 0, 0.3f), 0.2f}, &occluders);
    std::vector<float> drawn;
    for (const engine::DrawBatch& batch : queue.opaque()) {
        for (int i = batch.first; i < batch.first + batch.count; ++i)
            drawn.push_back(queue.instances()[std::size_t(i)].model[3].z);
    }
    // The comparison is ordered: the near sphere at z 5, then the wall at 10; the sphere at 20 is
    // missing.
    EXPECT_EQ(drawn, (std::vector<float>{5, 10}));
    queue.BuildCasters(
        renderers, [](const engine::MeshRenderer&) { return false; }, false);
    int casters = 0;
    for (const engine::DrawBatch& batch : queue.movingCasters())
        casters += batch.count;
    // The wall and both spheres: BuildCasters is not given the occluders, and the hidden sphere
    // still counts.
    EXPECT_EQ(casters, 3);
}

}  // namespace
