#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

class GameObject;
class Scene;

// A simple composite model described in data: primitives, each placed, turned, scaled and
// coloured relative to the model's root. Instances share the model's materials until one asks
// for its own (Renderer::materials()).
class Model {
  public:
    struct Part {
        std::string name;
        PrimitiveType primitive = PrimitiveType::Box;
        glm::vec3 position{0.0f};
        glm::vec3 rotation{0.0f};  // Euler angles, degrees
        glm::vec3 scale{1.0f};
        std::shared_ptr<Material> material;
    };

    std::string name;
    std::vector<Part> parts;

    // Reads {"name": "Crate", "parts": [{"name": "Lid", "primitive": "Box", "position": [0, 1, 0],
    // "rotation": [0, 45, 0], "scale": [1, 0.1, 1], "color": [0.6, 0.4, 0.2, 1]}]}; every part
    // field but the primitive is optional. A malformed model is logged and read as none.
    static std::optional<Model> Parse(std::string_view json);

    // A root object named after the model, with one child per part.
    GameObject& Instantiate(Scene& scene, GameObject* parent = nullptr) const;
};

}  // namespace engine
