#include "support/RenderFixture.h"

namespace {

using engine::Color;

// A white wall 12 m wide and high facing the camera, its material laying out 3 x 3 m windows
// half a cell wide and high, in blue glass.
class FacadeRenderTest : public testing_support::RenderFixture {
  protected:
    FacadeRenderTest() : camera(AddCamera({0, 6, -14}, {0, 6, 0})) {
        AddEnvironment();
        AddLight({0.0f, -0.2f, 1.0f});
        camera.fieldOfView = 60;
        wall = &AddPrimitive(engine::PrimitiveType::Box, {0, 6, 0}, {1, 1, 1, 1});
        wall->transform().SetLocalScale({12, 12, 1});
        material = wall->sharedMaterials().front();
        material->SetColor(engine::Material::kWindowGrid, {3, 3, 0.5f, 0.5f});
        material->SetColor(engine::Material::kWindowColor, {0, 0, 1, 1});
    }

    Rgb On(const engine::Texture& image, glm::vec3 world) {
        return At(image, camera.WorldToScreenPoint(world));
    }

    engine::Camera& camera;
    engine::MeshRenderer* wall = nullptr;
    std::shared_ptr<engine::Material> material;
};

// Glass in the middle of each upper floor's cells, the wall between them, no windows on the
// street's floor; a material without the grid is plain.
TEST_F(FacadeRenderTest, WallsShowAGridOfWindowsAboveTheStreetFloor) {
    const glm::vec3 front{0, 0, -0.5f};
    const engine::Texture image = Shoot();
    const Rgb window = On(image, front + glm::vec3(1.5f, 4.65f, 0));
    const Rgb between = On(image, front + glm::vec3(0.1f, 4.65f, 0));
    const Rgb street = On(image, front + glm::vec3(1.5f, 1.65f, 0));
    EXPECT_GT(window.b, window.r + 60) << "glass";
    EXPECT_LT(std::abs(between.b - between.r), 30) << "wall";
    EXPECT_LT(std::abs(street.b - street.r), 30) << "no window at street level";

    material->SetColor(engine::Material::kWindowGrid, {0, 0, 0, 0});
    const Rgb plain = On(Shoot(), front + glm::vec3(1.5f, 4.65f, 0));
    EXPECT_LT(std::abs(plain.b - plain.r), 30);
}

}  // namespace
