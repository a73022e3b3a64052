/*
 * Moves values towards a target over successive frames, either along a damped spring or by a
 * limited step. SmoothDamp keeps its state in the caller's velocity, which must be passed back
 * unchanged on the next step. The stepping functions hold no state and return the target once it
 * is within reach.
 */
#include "platform/math/Smoothing.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Interpolation.h"

namespace engine {

namespace {

// Exact solution of a critically damped spring over one step, with the exponential replaced by
// its usual rational approximation (accurate to well under 0.1 % for the steps games take).
float Decay(float omega, float deltaTime) {
    const float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // Runs the vector version along X, so both share one formula.
    glm::vec3 carried(velocity, 0, 0);
    const glm::vec3 result = SmoothDamp(glm::vec3(current, 0, 0), glm::vec3(target, 0, 0), carried,
                                        smoothTime, deltaTime, maxSpeed);
    velocity = carried.x;
    return result.x;
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime, float maxSpeed) {
    if (smoothTime <= 0.0f) {
        velocity = glm::vec3(0.0f);
        return target;
    }
    // Without elapsed time nothing moves, and velocity is kept for the next step.
    if (deltaTime <= 0.0f) return current;
    const float omega = 2.0f / smoothTime;
    const float decay = Decay(omega, deltaTime);

    glm::vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float changeLength = glm::length(change);
    // Limits speed by pulling the goal closer to current, at most maxSpeed * smoothTime away.
    if (changeLength > maxChange) change *= maxChange / changeLength;
    const glm::vec3 goal = current - change;

    // From 0 to 10 with no velocity, smoothTime 1 and deltaTime 0.1: omega is 2, decay about
    // 0.819, temp -2, so velocity becomes about 3.28 and the result 10 - 12 * 0.819, about 0.17.
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 result = goal + (change + temp) * decay;

    // Never overshoot: arriving past the target stops on it.
    if (glm::dot(target - current, result - target) > 0.0f) {
        result = target;
        velocity = glm::vec3(0.0f);
    }
    return result;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    const glm::vec3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    // The zero test matters for a negative maxDelta, where the division below would otherwise be
    // by zero.
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDelta;
}

glm::quat RotateTowards(const glm::quat& current, const glm::quat& target, float maxDegrees) {
    const float angle = Angle(current, target);
    if (angle <= maxDegrees || angle == 0.0f) return glm::normalize(target);
    // Turns the limit into a fraction of the way: 30 of 90 degrees is a factor of one third.
    return Slerp(current, target, maxDegrees / angle);
}

}  // namespace engine
