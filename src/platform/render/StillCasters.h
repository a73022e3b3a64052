#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

namespace engine {

class MeshRenderer;
struct Mesh;

// Tells the shadow casters that stand still from those that move, so that the still ones are
// drawn into a kept shadow map once, and only the moving ones every frame. A caster counts as
// still once its model matrix and mesh have not changed for kSettleFrames frames; the kept map
// must be drawn again when one of its casters moves, goes or stops casting, when another one
// settles, or when the light's view changes.
class StillCasters {
  public:
    static constexpr int kSettleFrames = 10;

    // Once a frame, with the frame's renderers: whether the kept map must be drawn (again).
    bool Update(const std::vector<MeshRenderer*>& renderers, const glm::mat4& lightView);
    // Whether the caster is in the kept map.
    bool IsStill(const MeshRenderer& caster) const;

  private:
    struct State {
        glm::mat4 model;
        const Mesh* mesh;
        int stillFrames;
        bool kept;
        uint64_t seen;  // the last frame the caster was among the renderers
    };

    std::unordered_map<const MeshRenderer*, State> states_;
    glm::mat4 lightView_{0.0f};
    uint64_t frame_ = 0;
};

}  // namespace engine
