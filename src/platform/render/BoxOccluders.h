#pragma once

#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

class MeshRenderer;
struct Mesh;

// The frame's opaque boxes (buildings, walls, street blocks) as the camera sees them, so that a
// mesh one of them hides wholly is not drawn only to fail the depth test: a software rasterizer
// (and a GPU without hidden-surface removal) spends a fragment on every covered pixel of what it
// draws, seen or not. A box hides a mesh when the screen outline of the box holds the mesh's
// screen rectangle, with a pixel to spare, and every corner of the box is nearer to the eye than
// every corner of the mesh's box.
class BoxOccluders {
  public:
    // Once a frame: the boxes among `renderers` that lie wholly in front of the camera and
    // cover at least a few pixels of a viewport `width` pixels wide.
    void Build(const std::vector<MeshRenderer*>& renderers, const glm::mat4& viewProjection,
               int width);

    // Whether `mesh`, placed by `model`, is hidden.
    bool Hides(const Mesh& mesh, const glm::mat4& model) const;

    // Whether the renderer draws the box primitive in an opaque first material: a solid box,
    // whose outline on the screen it fills.
    static bool IsOpaqueBox(const MeshRenderer& renderer);

  private:
    // What a box or a mesh's box covers on the screen: its corners' convex hull (counter-clockwise,
    // `count` of them), the rectangle round it, and its nearest and farthest corner.
    struct Outline {
        std::array<glm::vec2, 8> hull;
        int count = 0;
        glm::vec2 low, high;
        float nearest, farthest;
    };
    // False when a corner lies behind the near plane.
    static bool OutlineOf(const glm::vec3& boundsMin, const glm::vec3& boundsMax,
                          const glm::mat4& toClip, Outline& outline);
    bool Holds(const Outline& occluder, glm::vec2 low, glm::vec2 high) const;

    glm::mat4 viewProjection_{1.0f};
    float margin_ = 0.0f;  // a pixel and a bit, in clip space
    std::vector<Outline> occluders_;
};

}  // namespace engine
