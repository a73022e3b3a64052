#pragma once

#include <memory>
#include <span>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/FieldCodec.h"
#include "platform/render/Mesh.h"

namespace engine {

// Builds a mesh of ours from round and boxy shapes, each placed by a transform, with normals and
// UVs. Every triangle winds counter-clockwise seen from outside, the way the renderer culls.
class MeshBuilder {
  public:
    // A box of `size` whose edges and corners are rounded by `radius`, `segments` steps a corner.
    MeshBuilder& RoundedBox(glm::vec3 size, float radius, int segments,
                            const glm::mat4& place = glm::mat4(1.0f));
    // A surface of revolution about Y: `profile` holds (radius, height) points from bottom to
    // top; a radius of 0 closes that end. Normals follow the profile's slope.
    MeshBuilder& Lathe(std::span<const glm::vec2> profile, int segments,
                       const glm::mat4& place = glm::mat4(1.0f));
    // A round tube along `path`, its radius at each point from `radii`, its ends capped.
    MeshBuilder& Sweep(std::span<const glm::vec3> path, std::span<const float> radii, int segments,
                       const glm::mat4& place = glm::mat4(1.0f));
    // The shapes added so far as one mesh, its bounds set.
    Mesh Build() const;

    // Reads {"parts": [{"shape": "RoundedBox", "size": [x, y, z], "radius": r}, {"shape":
    // "Lathe", "profile": [[r, y], ...]}, {"shape": "Sweep", "path": [[x, y, z], ...], "radii":
    // [...]}]}, each part optionally with "segments", "position", "rotation" (Euler degrees) and
    // "scale". A bad part is reported and left out.
    static std::shared_ptr<const Mesh> FromJson(const Json& data, FieldContext& context);

  private:
    // Places the last `columns` x `rows` vertices, a grid, and joins them in quads.
    void AddGrid(int columns, int rows, const glm::mat4& place);

    Mesh mesh_;
};

}  // namespace engine
