#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Color.h"

namespace engine {

float Clamp01(float value);

// Interpolations whose factor is limited to 0..1, so an overshooting factor (frame time x rate on
// a slow frame) lands on the target instead of past it.
float Lerp(float from, float to, float t);
glm::vec3 Lerp(const glm::vec3& from, const glm::vec3& to, float t);
Color Lerp(const Color& from, const Color& to, float t);
glm::quat Slerp(const glm::quat& from, const glm::quat& to, float t);

// The same without the limit, for easings that overshoot (out-back).
float LerpUnclamped(float from, float to, float t);
glm::vec3 LerpUnclamped(const glm::vec3& from, const glm::vec3& to, float t);
Color LerpUnclamped(const Color& from, const Color& to, float t);

// Where value lies between from and to, limited to 0..1; 0 when the two coincide.
float InverseLerp(float from, float to, float value);

// The rotation whose forward (+Z) axis points along `forward` with its up axis leaning towards
// `up`; identity for a zero direction.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});

// The shortest rotation that turns direction `from` onto direction `to`.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

// Angle between two rotations, in degrees.
float Angle(const glm::quat& a, const glm::quat& b);

}  // namespace engine
