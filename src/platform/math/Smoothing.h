#pragma once

#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Critically damped smoothing towards a target: `velocity` is carried from call to call by the
// caller, `smoothTime` is roughly the time to reach the target. A smoothing time of zero (or
// below) arrives at once; `maxSpeed` limits the speed of approach.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime,
                     float maxSpeed = std::numeric_limits<float>::infinity());

// Moves by at most maxDelta towards the target, never past it.
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);

// Turns by at most maxDegrees towards the target, never past it.
glm::quat RotateTowards(const glm::quat& current, const glm::quat& target, float maxDegrees);

}  // namespace engine
