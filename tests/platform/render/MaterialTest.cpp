/*
 * Checks a material's named properties and their defaults, and when renderers share materials or
 * own copies. Reading through sharedMaterials leaves sharing as it is, while materials gives the
 * renderer copies of its own that it then keeps.
 */
#include "platform/render/Material.h"

#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::Material;

class MaterialTest : public testing_support::EngineFixture {};

TEST_F(MaterialTest, NamedPropertiesHaveDefaults) {
    Material material({0.5f, 0.25f, 1, 1});
    // The constructor's colour is stored under the base colour's name, so both ways of reaching it
    // agree.
    EXPECT_EQ(material.GetColor("_BaseColor"), (Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(material.GetColor("_TintColor"), Color{}) << "unset colours read white";
    // Emission is the exception to the white default: unset, it must read black, or every plain
    // material would glow.
    EXPECT_EQ(material.GetColor(Material::kEmissionColor), (Color{0, 0, 0, 1}));
    EXPECT_EQ(material.mainTexture(), nullptr);
    EXPECT_FALSE(material.HasProperty("_Smoothness"));
    material.SetFloat("_Smoothness", 0.5f);
    EXPECT_TRUE(material.HasProperty("_Smoothness"));
    EXPECT_EQ(material.GetFloat("_Smoothness"), 0.5f);
}

// Recolouring the materials of one renderer leaves others that shared them alone.
TEST_F(MaterialTest, ARenderersOwnMaterialsAreCopiesOfTheSharedOnes) {
    auto body = std::make_shared<Material>(Color{1, 1, 1, 1}, "Body");
    auto outline = std::make_shared<Material>(Color{0, 0, 0, 1}, "Outline");
    auto& first = Create("First").AddComponent<engine::MeshRenderer>();
    auto& second = Create("Second").AddComponent<engine::MeshRenderer>();
    first.SetMaterials({body, outline});
    second.SetMaterials({body, outline});

    // The call to materials makes the copies, so the colour lands on them and not on body and
    // outline.
    for (const auto& material : first.materials())
        material->SetColor(Material::kBaseColor, {1, 0, 0, 1});
    EXPECT_EQ(first.material()->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(first.sharedMaterials()[1]->color(), (Color{1, 0, 0, 1}));
    // A second call returns the same copies with the name carried over.
    EXPECT_EQ(first.materials()[0]->name, "Body");
    EXPECT_EQ(second.sharedMaterials()[0]->color(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(body->color(), (Color{1, 1, 1, 1}));
    // Compares pointers, not colours: the second renderer still holds the original object.
    EXPECT_EQ(second.sharedMaterials()[0], body);

    // Assigning materials again shares them again.
    first.SetMaterials({outline});
    EXPECT_EQ(first.sharedMaterials()[0], outline);
}

}  // namespace
