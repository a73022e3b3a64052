#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class BezierSpline;

// What a distance or time beyond the path's end means.
enum class EndOfPathInstruction { Loop, Reverse, Stop };

std::optional<EndOfPathInstruction> EndOfPathInstructionFromName(std::string_view name);

// A path sampled from a spline into closely spaced vertices, answering queries by distance along
// it. Rotations look along the path with world up as their up, so a carrier never rolls.
class VertexPath {
  public:
    VertexPath() = default;
    // `spacing` is the largest distance between neighbouring vertices.
    explicit VertexPath(const BezierSpline& spline, float spacing = 0.1f);

    float length() const { return distances_.empty() ? 0.0f : distances_.back(); }
    bool empty() const { return vertices_.empty(); }
    const std::vector<glm::vec3>& vertices() const { return vertices_; }

    glm::vec3 GetPointAtDistance(float distance,
                                 EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::vec3 GetDirectionAtDistance(float distance,
                                     EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::quat GetRotationAtDistance(float distance,
                                    EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // t is the fraction 0..1 of the path's length.
    glm::vec3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    glm::quat GetRotationAtTime(float t,
                                EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    float GetClosestDistanceAlongPath(const glm::vec3& point) const;
    glm::vec3 GetClosestPointOnPath(const glm::vec3& point) const;

  private:
    struct Place {
        int index;       // vertex before the place
        float fraction;  // towards the next vertex
    };
    // The fraction of the length that a distance along the path is (0 on an empty path).
    float TimeAtDistance(float distance) const;
    Place PlaceAtTime(float t, EndOfPathInstruction end) const;
    glm::vec3 PointAt(const Place& place) const;
    glm::vec3 DirectionAt(const Place& place) const;

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> directions_;  // unit tangent at each vertex
    std::vector<float> distances_;       // distance along the path at each vertex
};

}  // namespace engine
