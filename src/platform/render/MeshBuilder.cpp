/*
 * Each shape method appends vertices to mesh_ as a grid of rows and columns, then calls AddGrid,
 * which moves that grid into place and joins it into triangles. AddGrid finds its grid by counting
 * back from the end of the vertex list, so it has to run before more vertices are added.
 * Positions, normals and UVs are worked out in the shape's own space, and the winding is settled
 * after placement from the normals. FromJson drives the same methods from data, one part at a
 * time, and ends with Build, which returns a copy with its bounds computed.
 */
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Transform.h"

namespace engine {
namespace {

// Moves the vertices from `first` on by `place`, their normals by its inverse transpose.
void Place(std::vector<Vertex>& vertices, std::size_t first, const glm::mat4& place) {
    // The inverse transpose keeps normals perpendicular under uneven scale: stretched by 2 along
    // X, the normal (1, 1, 0) becomes (0.5, 1, 0) before it is normalized, leaning away from the
    // stretch as the surface does.
    const glm::mat3 normals = glm::inverseTranspose(glm::mat3(place));
    for (std::size_t i = first; i < vertices.size(); ++i) {
        vertices[i].position = glm::vec3(place * glm::vec4(vertices[i].position, 1.0f));
        vertices[i].normal = glm::normalize(normals * vertices[i].normal);
    }
}

// The places along one axis of a rounded box of half-extent `half`: the flat middle's two ends,
// each with `segments` steps out over the rounded edge, spaced by equal turns of the normal.
std::vector<float> RoundedAxis(float half, float radius, int segments) {
    // Gives 2 * (segments + 1) places. With half 0.5, radius 0.1 and 2 segments they are -0.5,
    // -0.441, -0.4, 0.4, 0.441 and 0.5. The outermost is exactly `half`, since tan(45 degrees) is
    // 1, so neighbouring faces meet there. A radius of 0 piles the places up at the two ends, and
    // AddGrid drops the empty quads between them.
    std::vector<float> places;
    const float flat = half - radius;
    for (int k = segments; k >= 0; --k)
        places.push_back(-flat - radius * std::tan(glm::quarter_pi<float>() * k / segments));
    for (int k = 0; k <= segments; ++k)
        places.push_back(flat + radius * std::tan(glm::quarter_pi<float>() * k / segments));
    return places;
}

}  // namespace

void MeshBuilder::AddGrid(int columns, int rows, const glm::mat4& place) {
    // Counts back from the end of the list, so the grid must be complete and nothing may follow
    // it.
    const auto base = static_cast<uint32_t>(mesh_.vertices.size() - std::size_t(columns) * rows);
    Place(mesh_.vertices, base, place);
    const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vertex &va = mesh_.vertices[a], &vb = mesh_.vertices[b], &vc = mesh_.vertices[c];
        // The positions are already placed here, so a mirroring scale still ends up with triangles
        // facing outwards. The test below compares a squared length: two legs of 1e-5 at a right
        // angle are about where a triangle gets dropped.
        const glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
        if (glm::dot(face, face) < 1e-20f) return;  // a pole or a cap's centre
        // Wound to face the way its corners' normals point.
        if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0.0f) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    };
    const auto stride = static_cast<uint32_t>(columns);
    // Vertices run row by row. With 3 columns and base 0, the first quad has a = 0 and b = 3 and
    // gives the triangles (0, 3, 1) and (1, 3, 4).
    for (uint32_t r = 0; r + 1 < uint32_t(rows); ++r) {
        for (uint32_t c = 0; c + 1 < stride; ++c) {
            const uint32_t a = base + r * stride + c, b = a + stride;
            add(a, b, a + 1);
            add(a + 1, b, b + 1);
        }
    }
}

MeshBuilder& MeshBuilder::RoundedBox(glm::vec3 size, float radius, int segments,
                                     const glm::mat4& place) {
    const glm::vec3 half = size * 0.5f;
    // A radius beyond the smallest half-extent would turn `inner` negative and cross the limits of
    // the clamp to the core. A size of (1, 2, 1) with radius 0.8 gets 0.5.
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::max(segments, 1);
    const glm::vec3 inner = half - radius;
    // The six faces are separate grids that share no vertices. With a radius, the vertices along a
    // seam agree in position and normal, so shading runs on smoothly; without one, each face keeps
    // its flat normal and the edges stay sharp.
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const std::vector<float> us = RoundedAxis(half[u], radius, segments);
        const std::vector<float> vs = RoundedAxis(half[v], radius, segments);
        for (float side : {-1.0f, 1.0f}) {
            for (std::size_t row = 0; row < vs.size(); ++row) {
                for (std::size_t column = 0; column < us.size(); ++column) {
                    glm::vec3 onBox(0.0f);
                    onBox[axis] = side * half[axis];
                    onBox[u] = us[column];
                    onBox[v] = vs[row];
                    // The point on the rounded surface straight out from the box's core.
                    const glm::vec3 core = glm::clamp(onBox, -inner, inner);
                    // For a unit box with radius 0.1, the point (0.5, 0.5, 0) has its core at
                    // (0.4, 0.4, 0), so the normal is (0.707, 0.707, 0) and the vertex lands at
                    // (0.471, 0.471, 0).
                    glm::vec3 normal(0.0f);
                    normal[axis] = side;
                    // With radius 0 the core is the point itself and there is no direction to
                    // normalize, so the face's own normal stays.
                    if (radius > 0.0f) normal = glm::normalize(onBox - core);
                    mesh_.vertices.push_back({radius > 0.0f ? core + normal * radius : onBox,
                                              normal,
                                              {float(column) / float(us.size() - 1),
                                               float(row) / float(vs.size() - 1)}});
                }
            }
            AddGrid(int(us.size()), int(vs.size()), place);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Lathe(std::span<const glm::vec2> profile, int segments,
                                const glm::mat4& place) {
    if (profile.size() < 2) return *this;
    segments = std::max(segments, 3);
    const std::size_t last = profile.size() - 1;
    // The v coordinate follows distance along the profile, not point count, so unevenly spaced
    // points don't stretch a texture: heights 0, 1 and 3 on a straight wall get v = 0, 1/3 and 1.
    float along = 0.0f, length = 0.0f;
    for (std::size_t i = 0; i < last; ++i)
        length += glm::distance(profile[i], profile[i + 1]);
    for (std::size_t i = 0; i <= last; ++i) {
        if (i > 0) along += glm::distance(profile[i - 1], profile[i]);
        // The slope runs between the neighbours on both sides, which smooths corners. Giving a
        // corner point twice makes it sharp: the first copy takes the slope before it, the second
        // the slope after it.
        const glm::vec2 slope = profile[std::min(i + 1, last)] - profile[i > 0 ? i - 1 : 0];
        // A quarter turn to the right of the slope: a wall going straight up, (0, 2), faces (1,
        // 0), away from the axis. A profile listed from top to bottom would face inwards, and the
        // winding with it.
        const glm::vec2 outward = glm::normalize(glm::vec2(slope.y, -slope.x));
        // The last column repeats the first at u = 1, so the texture closes at the seam instead of
        // running backwards; hence segments + 1 columns.
        for (int s = 0; s <= segments; ++s) {
            const float angle = glm::two_pi<float>() * float(s) / float(segments);
            const glm::vec3 around{std::cos(angle), 0.0f, std::sin(angle)};
            mesh_.vertices.push_back(
                {around * profile[i].x + glm::vec3(0, profile[i].y, 0),
                 glm::normalize(around * outward.x + glm::vec3(0, outward.y, 0)),
                 {float(s) / float(segments), along / length}});
        }
    }
    AddGrid(segments + 1, int(profile.size()), place);
    return *this;
}

MeshBuilder& MeshBuilder::Sweep(std::span<const glm::vec3> path, std::span<const float> radii,
                                int segments, const glm::mat4& place) {
    if (path.size() < 2 || radii.size() != path.size()) return *this;
    segments = std::max(segments, 3);
    const std::size_t last = path.size() - 1;
    const auto tangentAt = [&](std::size_t i) {
        return glm::normalize(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
    };
    // A frame carried along the path without twisting.
    glm::vec3 tangent = tangentAt(0);
    // The starting side must not lie along the tangent, or removing the tangent's share of it
    // would leave almost nothing to normalize. A steep path therefore starts from X.
    glm::vec3 side = std::abs(tangent.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    std::vector<glm::vec3> sides, ups;
    for (std::size_t i = 0; i <= last; ++i) {
        tangent = tangentAt(i);
        // Each side is the previous one flattened against the new tangent, so the rings line up
        // and the tube doesn't twist. On a path going along Z and then turning up Y, the side goes
        // from (0, 1, 0) through (0, 0.707, -0.707) to (0, 0, -1).
        side = glm::normalize(side - tangent * glm::dot(side, tangent));
        sides.push_back(side);
        ups.push_back(glm::cross(tangent, side));
    }
    const auto ring = [&](std::size_t i, float radius, const glm::vec3* capNormal, float v) {
        for (int s = 0; s <= segments; ++s) {
            const float angle = glm::two_pi<float>() * float(s) / float(segments);
            const glm::vec3 out = sides[i] * std::cos(angle) + ups[i] * std::sin(angle);
            mesh_.vertices.push_back(
                {path[i] + out * radius, capNormal ? *capNormal : out, {float(s) / segments, v}});
        }
    };
    for (std::size_t i = 0; i <= last; ++i)
        ring(i, radii[i], nullptr, float(i) / float(last));
    AddGrid(segments + 1, int(path.size()), place);
    // The caps get rings of their own because their vertices need the flat end normal, not the
    // wall's. Each is a two-row grid from a ring of radius 0 to the rim, and the triangles that
    // collapse at the centre are dropped by AddGrid.
    for (const std::size_t end : {std::size_t{0}, last}) {
        const glm::vec3 normal = end == 0 ? -tangentAt(0) : tangentAt(last);
        ring(end, 0.0f, &normal, 0.0f);
        ring(end, radii[end], &normal, 1.0f);
        AddGrid(segments + 1, 2, place);
    }
    return *this;
}

Mesh MeshBuilder::Build() const {
    // Works on a copy, so the builder can go on adding shapes afterwards.
    Mesh mesh = mesh_;
    mesh.RecalculateBounds();
    return mesh;
}

namespace {

bool ReadVec3(const Json& part, const char* key, glm::vec3& out, FieldContext& context) {
    // A missing key counts as success and leaves the caller's default in `out`.
    const auto found = part.find(key);
    return found == part.end() || FieldCodec<glm::vec3>::Read(*found, out, context);
}

template <class T>
bool ReadList(const Json& part, const char* key, std::vector<T>& out, FieldContext& context) {
    const auto found = part.find(key);
    if (found == part.end()) {
        context.Error(std::string("a mesh part needs \"") + key + "\"");
        return false;
    }
    return FieldCodec<std::vector<T>>::Read(*found, out, context);
}

}  // namespace

std::shared_ptr<const Mesh> MeshBuilder::FromJson(const Json& data, FieldContext& context) {
    const auto parts = data.is_object() ? data.find("parts") : data.end();
    if (parts == data.end() || !parts->is_array()) {
        context.Error("expected {\"parts\": [shapes]}");
        return nullptr;
    }
    MeshBuilder builder;
    for (const Json& part : *parts) {
        glm::vec3 position(0.0f), rotation(0.0f), scale(1.0f);
        const auto shape = part.is_object() ? part.find("shape") : part.end();
        // The shape is checked before the vectors are read, and a failed part is skipped while the
        // others still build.
        if (shape == part.end() || !shape->is_string() ||
            !ReadVec3(part, "position", position, context) ||
            !ReadVec3(part, "rotation", rotation, context) ||
            !ReadVec3(part, "scale", scale, context)) {
            context.Error("a mesh part needs a \"shape\" and vectors for its place");
            continue;
        }
        // Applied to a vertex from right to left: scale, then rotation, then translation.
        const glm::mat4 place = glm::scale(glm::translate(glm::mat4(1.0f), position) *
                                               glm::mat4_cast(Transform::QuatFromEuler(rotation)),
                                           scale);
        // This default of 12 counts steps around a Lathe or Sweep. RoundedBox reads the key again
        // with a default of 2, since it counts steps per rounded edge.
        const int segments = part.value("segments", 12);
        const std::string& name = shape->get_ref<const std::string&>();
        if (name == "RoundedBox") {
            glm::vec3 size(1.0f);
            if (ReadVec3(part, "size", size, context))
                builder.RoundedBox(size, part.value("radius", 0.1f), part.value("segments", 2),
                                   place);
        } else if (name == "Lathe") {
            std::vector<glm::vec2> profile;
            if (ReadList(part, "profile", profile, context))
                builder.Lathe(profile, segments, place);
        } else if (name == "Sweep") {
            std::vector<glm::vec3> path;
            std::vector<float> radii;
            if (ReadList(part, "path", path, context) && ReadList(part, "radii", radii, context)) {
                // Checked here so that the mismatch is reported; Sweep itself would return without
                // adding anything.
                if (radii.size() == path.size() && path.size() >= 2)
                    builder.Sweep(path, radii, segments, place);
                else
                    context.Error("a sweep needs two or more points, one radius each");
            }
        } else {
            context.Error("unknown mesh shape \"" + name + "\" (RoundedBox, Lathe, Sweep)");
        }
    }
    Mesh mesh = builder.Build();
    // Also reached when every part was skipped, so a file without one usable shape loads as null
    // instead of an empty mesh.
    if (mesh.indices.empty()) {
        context.Error("the mesh has no triangles");
        return nullptr;
    }
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace engine
