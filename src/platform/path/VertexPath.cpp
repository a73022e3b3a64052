/*
 * Samples a spline into a polyline and answers queries on that polyline. The constructor fills
 * vertices_, distances_ and directions_, which share one index and have equal length. Distance
 * queries become a fraction of the length in TimeAtDistance; PlaceAtTime applies the end
 * instruction and finds the vertex pair, and PointAt or DirectionAt blends between the two. The
 * closest-point search goes the other way, from a position to a distance.
 */
#include "platform/path/VertexPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/math/Interpolation.h"
#include "platform/path/BezierSpline.h"

namespace engine {

namespace {

// Distance or time fraction t, mapped into 0..1 as the end-of-path instruction says.
float MapTime(float t, EndOfPathInstruction end) {
    switch (end) {
        case EndOfPathInstruction::Loop:
            // 1.25 gives 0.25 and -0.25 gives 0.75. Exactly 1 gives 0, so the full length lands on
            // the start.
            return t - std::floor(t);
        case EndOfPathInstruction::Reverse: {
            // Out and back takes 2 units: 1.25 gives 0.75, and a negative time mirrors the
            // positive one.
            const float phase = std::fmod(std::abs(t), 2.0f);
            return phase > 1.0f ? 2.0f - phase : phase;
        }
        case EndOfPathInstruction::Stop:
            break;
    }
    return Clamp01(t);
}

}  // namespace

std::optional<EndOfPathInstruction> EndOfPathInstructionFromName(std::string_view name) {
    if (name == "Loop") return EndOfPathInstruction::Loop;
    if (name == "Reverse") return EndOfPathInstruction::Reverse;
    if (name == "Stop") return EndOfPathInstruction::Stop;
    return std::nullopt;
}

VertexPath::VertexPath(const BezierSpline& spline, float spacing) {
    if (spline.controlPointCount() == 0) return;
    // Keeps the division below finite when the spacing is zero or negative, and bounds the vertex
    // count.
    spacing = std::max(spacing, 1e-3f);
    vertices_.push_back(spline.GetControlPoint(0));
    for (int segment = 0; segment < spline.segmentCount(); ++segment) {
        // Subdivide on a fine estimate of the segment's length, then keep the chords short.
        float estimate = 0.0f;
        glm::vec3 last = spline.GetSegmentPosition(segment, 0.0f);
        for (int i = 1; i <= 16; ++i) {
            const glm::vec3 at = spline.GetSegmentPosition(segment, i / 16.0f);
            estimate += glm::distance(last, at);
            last = at;
        }
        // Rounded up to keep the average step within the spacing: an estimate of 1.05 at 0.1 gives
        // 11 steps. Even a segment of no length gets one.
        const int steps = std::max(1, static_cast<int>(std::ceil(estimate / spacing)));
        // Starts at 1, since the segment's first point is already there as the end of the one
        // before.
        for (int i = 1; i <= steps; ++i)
            vertices_.push_back(spline.GetSegmentPosition(segment, static_cast<float>(i) / steps));
    }
    const std::size_t count = vertices_.size();
    distances_.assign(count, 0.0f);
    directions_.assign(count, glm::vec3(0, 0, 1));
    for (std::size_t i = 1; i < count; ++i)
        distances_[i] = distances_[i - 1] + glm::distance(vertices_[i - 1], vertices_[i]);
    // A tangent spans both neighbours; the first and last vertex use their single one, even on a
    // closed path. Where the two points coincide, the +Z default stays.
    for (std::size_t i = 0; i < count && count > 1; ++i) {
        const glm::vec3& from = vertices_[i == 0 ? 0 : i - 1];
        const glm::vec3& to = vertices_[i + 1 < count ? i + 1 : i];
        if (glm::distance(from, to) > 1e-6f) directions_[i] = glm::normalize(to - from);
    }
}

VertexPath::Place VertexPath::PlaceAtTime(float t, EndOfPathInstruction end) const {
    if (vertices_.size() < 2 || length() <= 0.0f) return {0, 0.0f};
    const float distance = MapTime(t, end) * length();
    // With distances 0, 1, 3 a distance of 2 finds next = 2, giving index 1 and fraction 0.5. At
    // the full length no vertex lies beyond, and the clamp picks the last pair.
    const auto after = std::upper_bound(distances_.begin(), distances_.end(), distance);
    const int next = std::clamp(static_cast<int>(after - distances_.begin()), 1,
                                static_cast<int>(vertices_.size()) - 1);
    const float span = distances_[next] - distances_[next - 1];
    return {next - 1, span > 0.0f ? Clamp01((distance - distances_[next - 1]) / span) : 0.0f};
}

glm::vec3 VertexPath::PointAt(const Place& place) const {
    if (vertices_.empty()) return glm::vec3(0.0f);
    if (vertices_.size() == 1) return vertices_.front();
    return LerpUnclamped(vertices_[place.index], vertices_[place.index + 1], place.fraction);
}

glm::vec3 VertexPath::DirectionAt(const Place& place) const {
    if (vertices_.size() < 2) return glm::vec3(0, 0, 1);
    const glm::vec3 blended =
        LerpUnclamped(directions_[place.index], directions_[place.index + 1], place.fraction);
    // Opposite directions can cancel halfway, and normalizing a zero vector would give NaN.
    return glm::length(blended) > 1e-6f ? glm::normalize(blended) : directions_[place.index];
}

float VertexPath::TimeAtDistance(float distance) const {
    // Not limited to 0..1: distance 10 on a length of 8 gives 1.25, which MapTime then handles.
    return length() > 0.0f ? distance / length() : 0.0f;
}

glm::vec3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    return GetPointAtTime(TimeAtDistance(distance), end);
}

glm::vec3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    return DirectionAt(PlaceAtTime(TimeAtDistance(distance), end));
}

glm::quat VertexPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    return LookRotation(GetDirectionAtDistance(distance, end));
}

glm::vec3 VertexPath::GetPointAtTime(float t, EndOfPathInstruction end) const {
    return PointAt(PlaceAtTime(t, end));
}

glm::quat VertexPath::GetRotationAtTime(float t, EndOfPathInstruction end) const {
    return LookRotation(DirectionAt(PlaceAtTime(t, end)));
}

float VertexPath::GetClosestDistanceAlongPath(const glm::vec3& point) const {
    float best = std::numeric_limits<float>::max();
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i + 1 < vertices_.size(); ++i) {
        const glm::vec3 segment = vertices_[i + 1] - vertices_[i];
        const float lengthSquared = glm::dot(segment, segment);
        const float s = lengthSquared > 0.0f
                            ? Clamp01(glm::dot(point - vertices_[i], segment) / lengthSquared)
                            : 0.0f;
        const glm::vec3 onPath = vertices_[i] + segment * s;
        const float away = glm::dot(point - onPath, point - onPath);
        // Strictly less, so the earliest stretch wins a tie. Without a segment the result stays 0.
        if (away < best) {
            best = away;
            bestDistance = distances_[i] + (distances_[i + 1] - distances_[i]) * s;
        }
    }
    return bestDistance;
}

glm::vec3 VertexPath::GetClosestPointOnPath(const glm::vec3& point) const {
    // Stop is needed here: Loop would turn the full length into 0 and return the start of the
    // path.
    return GetPointAtDistance(GetClosestDistanceAlongPath(point), EndOfPathInstruction::Stop);
}

}  // namespace engine
