#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/FieldCodec.h"
#include "platform/render/Renderer.h"

namespace engine {

// A particle effect: particles born at the object's position, at a rate per second and in
// bursts at set times of each cycle, flying outwards in random directions and fading out over
// their lifetime. It runs on scaled frame time times simulationSpeed; drawn facing the camera in
// its shape, in the first material's colour times each particle's colour, blended over what is
// behind or added to it.
class ParticleSystem : public Renderer {
  public:
    // Square: a flat square; Soft: a round glow (smoke, dust, flashes); Spark: a streak along
    // the particle's flight; Ring: an outline circle (a shock wave).
    enum class Shape { Square, Soft, Spark, Ring };
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 10;
    };
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        Color color;
        float size;
        float age;
        float lifetime;
    };

    Color startColor;
    float startLifetime = 1.0f;
    float startSpeed = 3.0f;
    float startSize = 0.2f;
    float gravityModifier = 0.0f;
    float simulationSpeed = 1.0f;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    float duration = 1.0f;  // length of one cycle
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 1000;
    Shape shape = Shape::Square;
    bool additive = false;  // light added to the scene (sparks, fire) instead of blended over it
    float endSize = 1.0f;   // a particle's size at the end of its life, as a share of its start

    void Play();
    // Stops emitting; living particles play out unless `clear` is set.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    void Emit(int count);
    // Emitting: false after Stop, or once a one-shot cycle has ended.
    bool isPlaying() const { return playing_; }
    float time() const { return cycleTime_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the effect by `seconds` of its own time (frame time times simulationSpeed).
    void Simulate(float seconds);

  protected:
    void OnStart() override;
    void OnUpdate() override;

  private:
    void EmitAt(float cycleFrom, float cycleTo);

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    std::minstd_rand random_{20261223u};
};

// A burst in a file: {"time": seconds into the cycle, "count": particles}.
template <>
struct FieldCodec<ParticleSystem::Burst> {
    static bool Read(const Json& in, ParticleSystem::Burst& out, FieldContext& context);
    static void Write(Json& out, const ParticleSystem::Burst& value, FieldContext& context);
};

}  // namespace engine
