/*
 * Checks that a model's JSON text becomes a tree of objects, one child per part, and that bad text
 * is refused with a single logged error. Parse runs once and Instantiate can then run repeatedly,
 * its instances sharing meshes and materials.
 */
#include "platform/render/Model.h"

#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

class ModelTest : public testing_support::EngineFixture {};

// The lid leaves out its colour and the cylinder its name, to exercise the optional fields. The
// lid sits at 0.55: the box's top at 0.5 plus half of its own height of 0.1.
constexpr const char* kCrate = R"({
  "name": "Crate",
  "parts": [
    {"name": "Body", "primitive": "Box", "color": [0.6, 0.4, 0.2, 1]},
    {"name": "Lid", "primitive": "Box", "position": [0, 0.55, 0], "rotation": [0, 90, 0],
     "scale": [1.1, 0.1, 1.1]},
    {"primitive": "Cylinder", "position": [0.6, 0, 0]}
  ]
})";

TEST_F(ModelTest, InstancesHaveAPartPerPrimitiveAndShareItsMaterials) {
    const auto model = engine::Model::Parse(kCrate);
    ASSERT_TRUE(model);
    engine::GameObject& first = model->Instantiate(scene());
    engine::GameObject& second = model->Instantiate(scene());

    EXPECT_EQ(first.name(), "Crate");
    ASSERT_EQ(first.childCount(), 3);
    EXPECT_EQ(first.child(2)->name(), "Cylinder") << "a part is named after its primitive";
    first.transform().SetPosition({10, 0, 0});
    const engine::GameObject& lid = *first.Find("Lid");
    // Part positions are local, so moving the root by 10 carries the lid with it.
    EXPECT_EQ(lid.transform().position(), glm::vec3(10, 0.55f, 0));
    EXPECT_NEAR(lid.transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(lid.transform().localScale(), glm::vec3(1.1f, 0.1f, 1.1f));
    auto* body = first.Find("Body")->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->mesh, engine::Mesh::Primitive(engine::PrimitiveType::Box));
    EXPECT_EQ(body->sharedMaterials()[0]->color(), (engine::Color{0.6f, 0.4f, 0.2f, 1}));
    // Compares pointers, through sharedMaterials because materials would make copies and break the
    // equality.
    EXPECT_EQ(body->sharedMaterials()[0],
              second.Find("Body")->GetComponent<engine::MeshRenderer>()->sharedMaterials()[0]);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ModelTest, AMalformedModelIsLoggedAndReadAsNone) {
    // The last two rows overflow at different points: 1e400 is too large even for a double, while
    // 1e39 fits a double but exceeds a float's limit of about 3.4e38.
    const char* cases[] = {
        "{ not json",
        R"([1, 2])",
        R"({"name": "Empty"})",
        R"({"parts": [{"position": [0, 0, 0]}]})",
        R"({"parts": [{"primitive": "Teapot"}]})",
        R"({"parts": [{"primitive": "Box", "position": [0, 1]}]})",
        R"({"parts": [{"primitive": "Box", "color": [1, "red", 0, 1]}]})",
        R"({"parts": [{"primitive": "Box", "position": [1e400, 0, 0]}]})",
        R"({"parts": [{"primitive": "Box", "scale": [1e39, 1, 1]}]})",
    };
    for (const char* text : cases) {
        // Cleared for each row, so the count below shows that this text alone logged exactly one
        // error.
        errors.clear();
        EXPECT_FALSE(engine::Model::Parse(text)) << text;
        EXPECT_EQ(errors.size(), 1u) << text;
    }
    // A name of the wrong kind is not fatal.
    EXPECT_TRUE(engine::Model::Parse(R"({"name": 3, "parts": []})"));
}

}  // namespace
