/*
 * Builds the primitive shapes in code, and reads and writes mesh fields by name. Flat-sided shapes
 * are put together from AddQuad, round ones from profiles of rings that AddRevolution spins about
 * Y; both append to what the mesh already holds, so a shape is made by calling them in turn.
 * Mesh::Primitive builds the set once, with bounds and coarser shadow casters for the round
 * shapes, and hands out the same shared meshes thereafter. The field codec relies on that sharing
 * to recognise a primitive by its pointer when writing.
 */
#include "platform/render/Mesh.h"

#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include "platform/scene/AssetRef.h"

namespace engine {
namespace {

// `right` and `up` are half extents, so the quad spans twice their length. It faces along right x
// up, its corners counter-clockwise seen from that side, and swapping the two turns it over.
// Neither may be zero nor the two parallel, or the normal has no direction.
void AddQuad(Mesh& mesh, glm::vec3 center, glm::vec3 right, glm::vec3 up) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    const glm::vec3 normal = glm::normalize(glm::cross(right, up));
    mesh.vertices.push_back({center - right - up, normal, {0, 0}});
    mesh.vertices.push_back({center + right - up, normal, {1, 0}});
    mesh.vertices.push_back({center + right + up, normal, {1, 1}});
    mesh.vertices.push_back({center - right + up, normal, {0, 1}});
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u})
        mesh.indices.push_back(base + index);
}

Mesh MakeBox() {
    Mesh mesh;
    // Each face has four vertices of its own, 24 in all, so the shading stays flat; each right x
    // up points out of the box, as -z x y = x does for the first.
    const glm::vec3 x{0.5f, 0, 0}, y{0, 0.5f, 0}, z{0, 0, 0.5f};
    AddQuad(mesh, x, -z, y);
    AddQuad(mesh, -x, z, y);
    AddQuad(mesh, y, x, -z);
    AddQuad(mesh, -y, x, z);
    AddQuad(mesh, z, x, y);
    AddQuad(mesh, -z, -x, y);
    return mesh;
}

Mesh MakePlane() {
    Mesh mesh;
    AddQuad(mesh, {0, 0, 0}, {5, 0, 0}, {0, 0, -5});
    return mesh;
}

// A surface of revolution about Y through a profile of (radius, height, normal) rings.
struct Ring {
    float radius;
    float height;
    glm::vec2 normal;  // (outward, up)
};

void AddRevolution(Mesh& mesh, const std::vector<Ring>& rings, int segments) {
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (std::size_t r = 0; r < rings.size(); ++r) {
        // The last column repeats the first one's place after a full turn, so that u reaches 1
        // there instead of falling back to 0 across the seam. With 16 segments a ring has 17
        // vertices, the stride below.
        for (int s = 0; s <= segments; ++s) {
            const float angle = glm::two_pi<float>() * s / segments;
            const glm::vec3 around{std::cos(angle), 0, std::sin(angle)};
            const Ring& ring = rings[r];
            mesh.vertices.push_back(
                {around * ring.radius + glm::vec3(0, ring.height, 0),
                 glm::normalize(around * ring.normal.x + glm::vec3(0, ring.normal.y, 0)),
                 {float(s) / segments, float(r) / (rings.size() - 1)}});
        }
    }
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r + 1 < rings.size(); ++r) {
        for (uint32_t s = 0; s < stride - 1; ++s) {
            // `b` is the neighbour of `a` on the next ring: with base 0 and 16 segments, r = 1 and
            // s = 2 give a = 19 and b = 36.
            const uint32_t a = base + r * stride + s, b = a + stride;
            for (uint32_t index : {a, b, a + 1, a + 1, b, b + 1})
                mesh.indices.push_back(index);
        }
    }
}

// Rings of a sphere of `radius` between two latitudes, its centre at `offset` on Y.
void AddSphereRings(std::vector<Ring>& rings, float radius, float offset, float fromLatitude,
                    float toLatitude, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float latitude = fromLatitude + (toLatitude - fromLatitude) * i / steps;
        const glm::vec2 normal{std::cos(latitude), std::sin(latitude)};
        rings.push_back({radius * normal.x, offset + radius * normal.y, normal});
    }
}

// Segments around the round shapes; their shadow casters have half as many, which a shadow
// map's texels cannot tell apart and which the vertex stage draws in a quarter of the triangles.
constexpr int kSegments = 16;
constexpr int kShadowSegments = kSegments / 2;
constexpr float kHalfPi = glm::half_pi<float>();

Mesh MakeSphere(int segments) {
    Mesh mesh;
    std::vector<Ring> rings;
    // Half as many steps in latitude as segments around keeps both angles equal: 16 segments give
    // 8 steps of 22.5 degrees.
    AddSphereRings(rings, 0.5f, 0.0f, -kHalfPi, kHalfPi, segments / 2);
    AddRevolution(mesh, rings, segments);
    return mesh;
}

Mesh MakeCapsule(int segments) {
    Mesh mesh;
    std::vector<Ring> rings;
    // The half spheres end in equators one unit apart, and the strip AddRevolution lays between
    // those two rings is the straight wall. 16 segments give 4 steps, so 5 rings a half; fewer
    // than 4 segments would leave 0 steps to divide by.
    AddSphereRings(rings, 0.5f, -0.5f, -kHalfPi, 0.0f, segments / 4);
    AddSphereRings(rings, 0.5f, 0.5f, 0.0f, kHalfPi, segments / 4);
    AddRevolution(mesh, rings, segments);
    return mesh;
}

Mesh MakeCylinder(int segments) {
    Mesh mesh;
    AddRevolution(mesh, {{0.5f, -1, {1, 0}}, {0.5f, 1, {1, 0}}}, segments);
    // Caps: a centre ring of radius 0 closes each end.
    AddRevolution(mesh, {{0.0f, 1, {0, 1}}, {0.5f, 1, {0, 1}}}, segments);
    AddRevolution(mesh, {{0.5f, -1, {0, -1}}, {0.0f, -1, {0, -1}}}, segments);
    return mesh;
}

// A strand from `from` to `to` across the XY plane: a thin box `width` across and `depth` deep.
void AddStrand(Mesh& mesh, glm::vec3 from, glm::vec3 to, float width, float depth) {
    const glm::vec3 centre = (from + to) * 0.5f;
    const glm::vec3 along = (to - from) * 0.5f;
    // A quarter turn of the direction in XY gives the way the width runs. `from` and `to` must
    // differ in XY, or a zero vector is normalised.
    const glm::vec3 across = glm::normalize(glm::vec3(-along.y, along.x, 0.0f)) * (width * 0.5f);
    const glm::vec3 deep{0.0f, 0.0f, depth * 0.5f};
    AddQuad(mesh, centre + deep, along, across);
    AddQuad(mesh, centre - deep, -along, across);
    AddQuad(mesh, centre + across, along, -deep);
    AddQuad(mesh, centre - across, along, deep);
    AddQuad(mesh, centre + along, across, deep);
    AddQuad(mesh, centre - along, -across, deep);
}

Mesh MakeWeb() {
    constexpr int kSpokes = 8;
    constexpr float kWidth = 0.022f, kDepth = 0.012f;
    // Each ring's strands sag towards the hub between spokes, as a spun web does.
    constexpr std::array<float, 3> kRings{0.17f, 0.31f, 0.45f};
    constexpr float kSag = 0.88f;
    Mesh mesh;
    const auto at = [](float angle, float radius) {
        return glm::vec3(std::cos(angle), std::sin(angle), 0.0f) * radius;
    };
    const float step = glm::two_pi<float>() / kSpokes;
    for (int spoke = 0; spoke < kSpokes; ++spoke)
        AddStrand(mesh, glm::vec3(0.0f), at(spoke * step, 0.5f), kWidth, kDepth);
    for (float radius : kRings) {
        for (int spoke = 0; spoke < kSpokes; ++spoke) {
            const float angle = spoke * step;
            // The middle lies nearer the hub than a straight strand would: for radius 0.45 it sits
            // at 0.396, while the chord's midpoint is at 0.45 * cos(22.5 degrees) = 0.416.
            const glm::vec3 middle = at(angle + step * 0.5f, radius * kSag);
            AddStrand(mesh, at(angle, radius), middle, kWidth * 0.8f, kDepth);
            AddStrand(mesh, middle, at(angle + step, radius), kWidth * 0.8f, kDepth);
        }
    }
    return mesh;
}

}  // namespace

// Names match exactly, case included. "Cube" is accepted on reading, but PrimitiveTypeName writes
// it back as "Box".
std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name) {
    if (name == "Box" || name == "Cube") return PrimitiveType::Box;
    if (name == "Sphere") return PrimitiveType::Sphere;
    if (name == "Capsule") return PrimitiveType::Capsule;
    if (name == "Cylinder") return PrimitiveType::Cylinder;
    if (name == "Plane") return PrimitiveType::Plane;
    if (name == "Web") return PrimitiveType::Web;
    return std::nullopt;
}

std::string_view PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box:
            return "Box";
        case PrimitiveType::Sphere:
            return "Sphere";
        case PrimitiveType::Capsule:
            return "Capsule";
        case PrimitiveType::Cylinder:
            return "Cylinder";
        case PrimitiveType::Plane:
            return "Plane";
        case PrimitiveType::Web:
            return "Web";
    }
    return "Box";
}

void Mesh::RecalculateBounds() {
    // Starting from a real vertex rather than zero keeps the origin out of the box of a mesh that
    // lies away from it. An empty mesh gets a box of no size at the origin.
    boundsMin = boundsMax = vertices.empty() ? glm::vec3(0.0f) : vertices.front().position;
    for (const Vertex& vertex : vertices) {
        boundsMin = glm::min(boundsMin, vertex.position);
        boundsMax = glm::max(boundsMax, vertex.position);
    }
}

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    auto share = [](Mesh mesh, std::optional<Mesh> shadowCaster = std::nullopt) {
        mesh.RecalculateBounds();
        if (shadowCaster) {
            shadowCaster->RecalculateBounds();
            mesh.shadowCaster = std::make_shared<const Mesh>(std::move(*shadowCaster));
        }
        return std::make_shared<const Mesh>(std::move(mesh));
    };
    // Indexed by the enum's value, so the order here must follow PrimitiveType, and a new type
    // needs its entry. The static is filled on the first call, which makes a type's pointer the
    // same each time.
    static const std::array<std::shared_ptr<const Mesh>, 6> meshes{
        share(MakeBox()),
        share(MakeSphere(kSegments), MakeSphere(kShadowSegments)),
        share(MakeCapsule(kSegments), MakeCapsule(kShadowSegments)),
        share(MakeCylinder(kSegments), MakeCylinder(kShadowSegments)),
        share(MakePlane()),
        share(MakeWeb())};
    return meshes[static_cast<std::size_t>(type)];
}

bool FieldCodec<std::shared_ptr<const Mesh>>::Read(const Json& in, std::shared_ptr<const Mesh>& out,
                                                   FieldContext& context) {
    // Primitive names are tried first, so an asset called "Sphere" cannot be reached through this
    // field. When neither kind is found, `out` keeps its old value.
    if (const auto type =
            in.is_string() ? PrimitiveTypeFromName(in.get<std::string>()) : std::nullopt) {
        out = Mesh::Primitive(*type);
        return true;
    }
    std::string name;
    std::shared_ptr<const Mesh> asset;
    if (!field_detail::ReadAsset(in, name, asset, context)) return false;
    out = std::move(asset);
    return true;
}

void FieldCodec<std::shared_ptr<const Mesh>>::Write(Json& out,
                                                    const std::shared_ptr<const Mesh>& value,
                                                    FieldContext&) {
    // Null remains for a mesh that has no asset name and is not one of the shared primitives. The
    // test below compares pointers, not shapes, so even an exact copy of a primitive is written as
    // null.
    out = nullptr;
    if (std::string asset = AssetRegistry::Global().NameOf(value.get()); !asset.empty()) {
        out = std::move(asset);
        return;
    }
    for (PrimitiveType type : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule,
                               PrimitiveType::Cylinder, PrimitiveType::Plane, PrimitiveType::Web}) {
        if (value && value == Mesh::Primitive(type)) out = std::string(PrimitiveTypeName(type));
    }
}

}  // namespace engine
