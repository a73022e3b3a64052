#pragma once

namespace game {

// A one-dimensional damped spring, stepped by hand: the swing of a rope body's line.
class Spring {
  public:
    float strength = 0.0f;
    float damper = 0.0f;
    float target = 0.0f;
    float velocity = 0.0f;
    float value = 0.0f;

    // Semi-implicit Euler: the velocity first, then the value with the new velocity.
    void Update(float deltaTime) {
        velocity += (strength * (target - value) - velocity * damper) * deltaTime;
        value += velocity * deltaTime;
    }
    void Reset() { velocity = value = 0.0f; }
    void SetValue(float newValue) { value = newValue; }
    void SetTarget(float newTarget) { target = newTarget; }
    void SetDamper(float newDamper) { damper = newDamper; }
    void SetStrength(float newStrength) { strength = newStrength; }
    void SetVelocity(float newVelocity) { velocity = newVelocity; }
    float Value() const { return value; }
};

}  // namespace game
