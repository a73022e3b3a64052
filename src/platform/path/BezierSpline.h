#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A cubic Bezier spline through a list of control points, with automatic handles: at each point
// the handles lie along the bisector of the directions to its neighbours, each as long as the
// point's handle length factor times the distance to the neighbour on that side. A small factor
// makes the curve turn at that point almost as a corner. Points may be moved every frame; the
// handles follow.
//
// Parameter 0 is the first control point and 1 the last (or the first again when closed); the
// parameter is spread over the segments in proportion to their lengths.
class BezierSpline {
  public:
    static constexpr float kDefaultHandleLength = 1.0f / 3.0f;

    BezierSpline() = default;
    explicit BezierSpline(std::vector<glm::vec3> points, bool closed = false);

    int controlPointCount() const { return static_cast<int>(points_.size()); }
    int segmentCount() const;
    bool closed() const { return closed_; }
    void SetClosed(bool closed);

    void AddControlPoint(const glm::vec3& position);
    const glm::vec3& GetControlPoint(int index) const { return points_.at(index); }
    // Out-of-range indices log an error and change nothing.
    void SetControlPoint(int index, const glm::vec3& position);
    float GetHandleLength(int index) const { return handleLengths_.at(index); }
    void SetHandleLength(int index, float factor);

    // Position at parameter t (limited to 0..1); the only point for a single-point spline, the
    // origin for an empty one.
    glm::vec3 GetPosition(float t) const;
    // Position within one segment at its own Bezier parameter s in 0..1 (segment numbers wrap
    // round); the origin for an empty spline.
    glm::vec3 GetSegmentPosition(int segment, float s) const;
    // Approximate length, from a polyline of a few chords per segment.
    float length() const;

  private:
    bool CheckIndex(int index, const char* operation) const;
    int Wrap(int index) const;
    void RefreshIfMoved() const;

    std::vector<glm::vec3> points_;
    std::vector<float> handleLengths_;
    bool closed_ = false;

    // Derived from the points, rebuilt lazily after any change.
    mutable std::vector<glm::vec3> handlesIn_, handlesOut_;
    mutable std::vector<float> segmentEnds_;  // cumulative approximate length at each segment end
    mutable bool dirty_ = true;
};

}  // namespace engine
