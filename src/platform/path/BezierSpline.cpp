/*
 * Evaluates a smooth curve through the control points and spreads the parameter by approximate
 * length. Edits only set dirty_; the next query that needs handles or lengths calls
 * RefreshIfMoved, which rebuilds handlesIn_, handlesOut_ and segmentEnds_ together. A segment
 * leaves its first point by that point's handlesOut_ and reaches the second by that one's
 * handlesIn_. Since const queries write these caches, threads sharing one spline need their own
 * locking.
 */
#include "platform/path/BezierSpline.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace engine {

namespace {

constexpr int kChordsPerSegment = 8;

// Zero for points that nearly coincide, so a duplicate neighbour adds nothing to the bisector.
glm::vec3 Direction(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 offset = to - from;
    const float length = glm::length(offset);
    return length > 1e-6f ? offset / length : glm::vec3(0.0f);
}

glm::vec3 Cubic(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                float s) {
    const float r = 1.0f - s;
    return r * r * r * a + 3.0f * r * r * s * b + 3.0f * r * s * s * c + s * s * s * d;
}

}  // namespace

// The handle lengths are sized from points_, which works because points_ is declared, and so
// initialised, first.
BezierSpline::BezierSpline(std::vector<glm::vec3> points, bool closed)
    : points_(std::move(points)),
      handleLengths_(points_.size(), kDefaultHandleLength),
      closed_(closed) {}

int BezierSpline::segmentCount() const {
    const int count = controlPointCount();
    if (count < 2) return 0;
    return closed_ ? count : count - 1;
}

void BezierSpline::SetClosed(bool closed) {
    closed_ = closed;
    dirty_ = true;
}

void BezierSpline::AddControlPoint(const glm::vec3& position) {
    points_.push_back(position);
    handleLengths_.push_back(kDefaultHandleLength);
    dirty_ = true;
}

bool BezierSpline::CheckIndex(int index, const char* operation) const {
    if (index >= 0 && index < controlPointCount()) return true;
    Log::Error("BezierSpline.{}: no control point {} (the spline has {})", operation, index,
               controlPointCount());
    return false;
}

void BezierSpline::SetControlPoint(int index, const glm::vec3& position) {
    if (!CheckIndex(index, "SetControlPoint")) return;
    points_[index] = position;
    dirty_ = true;
}

void BezierSpline::SetHandleLength(int index, float factor) {
    if (!CheckIndex(index, "SetHandleLength")) return;
    handleLengths_[index] = std::max(factor, 0.0f);
    dirty_ = true;
}

int BezierSpline::Wrap(int index) const {
    const int count = controlPointCount();
    // The % operator keeps the sign, so count is added back: with 4 points, -1 gives 3 and 4 gives
    // 0. An empty spline must not get here, as it would divide by zero.
    return (index % count + count) % count;
}

void BezierSpline::RefreshIfMoved() const {
    if (!dirty_) return;
    // Cleared before the work, because the length loop below calls GetSegmentPosition, which comes
    // back here and would otherwise recurse without end. The handles must be complete by then.
    dirty_ = false;
    const int count = controlPointCount();
    handlesIn_.assign(count, glm::vec3(0.0f));
    handlesOut_.assign(count, glm::vec3(0.0f));
    for (int i = 0; i < count; ++i) {
        const glm::vec3& point = points_[i];
        const bool hasPrevious = closed_ || i > 0;
        const bool hasNext = closed_ || i < count - 1;
        const glm::vec3 previous = hasPrevious ? points_[Wrap(i - 1)] : point;
        const glm::vec3 next = hasNext ? points_[Wrap(i + 1)] : point;
        // Along the bisector of the two neighbour directions; at an open end, straight at the
        // only neighbour.
        glm::vec3 along = Direction(previous, point) + Direction(point, next);
        // The two directions cancel at a hairpin turn, where the curve then heads for the next
        // point.
        along = glm::length(along) > 1e-6f ? glm::normalize(along) : Direction(point, next);
        const float factor = handleLengths_[i];
        // At an open end the missing neighbour is the point itself, so the distance is 0 and that
        // handle falls on the point.
        handlesIn_[i] = point - along * factor * glm::distance(previous, point);
        handlesOut_[i] = point + along * factor * glm::distance(point, next);
    }
    segmentEnds_.assign(segmentCount(), 0.0f);
    float total = 0.0f;
    for (int segment = 0; segment < segmentCount(); ++segment) {
        glm::vec3 last = points_[segment];
        for (int chord = 1; chord <= kChordsPerSegment; ++chord) {
            const glm::vec3 at =
                GetSegmentPosition(segment, static_cast<float>(chord) / kChordsPerSegment);
            total += glm::distance(last, at);
            last = at;
        }
        segmentEnds_[segment] = total;
    }
}

glm::vec3 BezierSpline::GetSegmentPosition(int segment, float s) const {
    if (points_.empty()) return glm::vec3(0.0f);
    RefreshIfMoved();
    const int from = Wrap(segment);
    const int to = Wrap(segment + 1);
    return Cubic(points_[from], handlesOut_[from], handlesIn_[to], points_[to],
                 std::clamp(s, 0.0f, 1.0f));
}

float BezierSpline::length() const {
    RefreshIfMoved();
    return segmentEnds_.empty() ? 0.0f : segmentEnds_.back();
}

glm::vec3 BezierSpline::GetPosition(float t) const {
    if (points_.empty()) return glm::vec3(0.0f);
    if (segmentCount() == 0) return points_.front();
    const float total = length();
    if (total <= 0.0f) return points_.front();
    const float distance = std::clamp(t, 0.0f, 1.0f) * total;
    // With segment ends at 2 and 6, t = 0.5 gives distance 3, so segment 1 with s = (3 - 2) / 4 =
    // 0.25. A distance of exactly 2 stays in segment 0 at s = 1.
    const auto end = std::lower_bound(segmentEnds_.begin(), segmentEnds_.end(), distance);
    const int segment = std::min(static_cast<int>(end - segmentEnds_.begin()), segmentCount() - 1);
    const float start = segment == 0 ? 0.0f : segmentEnds_[segment - 1];
    const float span = segmentEnds_[segment] - start;
    return GetSegmentPosition(segment, span > 0.0f ? (distance - start) / span : 0.0f);
}

}  // namespace engine
