/*
 * Blends numbers, vectors, colours and rotations, and builds rotations from directions. The
 * limited versions clamp the factor and hand over to the unlimited ones, so the formula stays in
 * one place. Directions too short to normalize are caught first and get a defined result instead
 * of NaN.
 */
#include "platform/math/Interpolation.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float LerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

glm::vec3 LerpUnclamped(const glm::vec3& from, const glm::vec3& to, float t) {
    return from + (to - from) * t;
}

Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t),
            LerpUnclamped(from.b, to.b, t), LerpUnclamped(from.a, to.a, t)};
}

float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

glm::vec3 Lerp(const glm::vec3& from, const glm::vec3& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Color Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value) {
    if (from == to) return 0.0f;
    // Works for descending ranges too: from 20 to 10, the value 15 gives -5 / -10 = 0.5.
    return Clamp01((value - from) / (to - from));
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::dot(forward, forward) < 1e-12f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 direction = glm::normalize(forward);
    glm::vec3 upward = glm::dot(up, up) < 1e-12f ? glm::vec3(0, 1, 0) : glm::normalize(up);
    // Looking straight along up leaves the roll undefined; any other up settles it.
    if (std::abs(glm::dot(direction, upward)) > 0.9999f)
        upward = std::abs(direction.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    return glm::quatLookAtLH(direction, upward);
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    if (glm::dot(from, from) < 1e-12f || glm::dot(to, to) < 1e-12f) return glm::quat(1, 0, 0, 0);
    const glm::vec3 a = glm::normalize(from), b = glm::normalize(to);
    const float cosine = glm::dot(a, b);
    if (cosine < -0.99999f) {
        // Opposite directions: half a turn about any axis square to them.
        glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
        // The direction lies along X, so its cross product with X is almost zero and Y serves
        // instead.
        if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    // s is twice the cosine of half the angle, which gives the quaternion without trigonometry.
    // For 90 degrees s is about 1.414, so w is 0.707 and the axis part has length 1 / 1.414 =
    // 0.707.
    const float s = std::sqrt((1.0f + cosine) * 2.0f);
    const glm::vec3 axis = glm::cross(a, b) / s;
    return glm::normalize(glm::quat(s * 0.5f, axis.x, axis.y, axis.z));
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // q and -q are the same rotation, hence the absolute value; the limit keeps rounding from
    // pushing acos out of its range.
    const float dot = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(dot));
}

}  // namespace engine
