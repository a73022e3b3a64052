#pragma once

namespace engine {

// How Rigidbody::AddForce reads its vector: a force or an acceleration acts over the physics step,
// an impulse or a velocity change acts at once.
enum class ForceMode {
    Force,
    Acceleration,
    Impulse,
    VelocityChange,
};

}  // namespace engine
