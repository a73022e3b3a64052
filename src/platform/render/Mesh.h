#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/FieldCodec.h"

namespace engine {

struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

// The built-in shapes, sized as content is authored: a unit box, a sphere of diameter 1, a
// capsule and a cylinder 2 high and 1 across (along Y), a 10 x 10 plane facing +Y, and a web of
// diameter 1 across the XY plane (spokes and scalloped rings of thin strands).
enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Web };

std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name);
std::string_view PrimitiveTypeName(PrimitiveType type);

// Triangles in object space. Meshes are immutable once shared with renderers.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // The box around the vertices, as of the last RecalculateBounds.
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
    // The same shape in fewer triangles, inside this one, that shadow maps draw in its place;
    // null: this mesh itself.
    std::shared_ptr<const Mesh> shadowCaster;

    void RecalculateBounds();

    // One shared mesh per primitive type.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
};

// A mesh renderer's mesh: a primitive by name ("Box"), a mesh asset by name (meshes/<name>.json,
// read by MeshBuilder), or null. Meshes built by code are written as null.
template <>
struct FieldCodec<std::shared_ptr<const Mesh>> {
    static bool Read(const Json& in, std::shared_ptr<const Mesh>& out, FieldContext& context);
    static void Write(Json& out, const std::shared_ptr<const Mesh>& value, FieldContext& context);
};

}  // namespace engine
