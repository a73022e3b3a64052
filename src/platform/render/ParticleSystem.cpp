/*
 * Keeps a list of live particles and advances it by time steps. Each update scales the frame time
 * and passes it to Simulate, which ages and moves the particles, drops the expired ones and then,
 * while playing, adds new ones from the steady rate and from bursts. The position in the cycle and
 * the fraction of a particle still owed carry over between steps, and Play resets both. Emission
 * ends with Stop or at the end of a one-shot cycle, but Simulate goes on moving what is still
 * alive.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"

namespace engine {

void ParticleSystem::OnStart() {
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::OnUpdate() {
    Simulate(engine().time().deltaTime() * simulationSpeed);
}

void ParticleSystem::Play() {
    // Calling this while playing changes nothing; a restart needs Stop first.
    if (playing_) return;
    playing_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
    // Bursts due at the very start of the cycle come out at once.
    EmitAt(-1.0f, 0.0f);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::Emit(int count) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    const glm::vec3 origin = transform().position();
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        glm::vec3 direction;
        // Points are drawn from a cube, and those outside the unit sphere are thrown away, so
        // directions do not crowd towards the corners. Points very near the centre go too, as
        // normalizing them would divide by almost zero.
        do {
            direction = {unit(random_), unit(random_), unit(random_)};
        } while (glm::dot(direction, direction) > 1.0f || glm::dot(direction, direction) < 1e-4f);
        particles_.push_back({origin, glm::normalize(direction) * startSpeed, startColor, startSize,
                              0.0f, startLifetime});
    }
}

void ParticleSystem::EmitAt(float cycleFrom, float cycleTo) {
    for (const Burst& burst : bursts) {
        // The start is excluded and the end included, so a burst at 0.5 fires in the step 0.4 to
        // 0.5 and not again in 0.5 to 0.6.
        if (burst.time > cycleFrom && burst.time <= cycleTo) Emit(burst.count);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    const glm::vec3 gravity{0.0f, -9.81f * gravityModifier, 0.0f};
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;

    // A one-shot effect earns particles only for what is left of its cycle: at 0.75 of 1 second, a
    // step of 0.5 counts as 0.25.
    const float emitting =
        loop ? seconds : std::min(seconds, std::max(duration - cycleTime_, 0.0f));
    rateCarry_ += rateOverTime * emitting;
    // Only whole particles are born and the rest waits: a rate of 10 over 0.25 seconds gives 2.5,
    // so 2 now and 0.5 carried.
    const int fromRate = static_cast<int>(rateCarry_);
    rateCarry_ -= fromRate;
    Emit(fromRate);

    float from = cycleTime_;
    float to = cycleTime_ + seconds;
    // A long step can cross the end of several cycles.
    while (to >= duration && duration > 0.0f) {
        EmitAt(from, duration);
        if (!loop) {
            playing_ = false;
            cycleTime_ = duration;
            return;
        }
        to -= duration;
        // A start below zero lets bursts at time 0 of the new cycle through the excluded lower
        // bound.
        from = -1.0f;
        EmitAt(from, 0.0f);
        from = 0.0f;
    }
    EmitAt(from, to);
    cycleTime_ = to;
}

bool FieldCodec<ParticleSystem::Burst>::Read(const Json& in, ParticleSystem::Burst& out,
                                             FieldContext& context) {
    if (!in.is_object()) {
        context.Error("expected a burst { \"time\": seconds, \"count\": particles }");
        return false;
    }
    // Filled apart from the output, so a failed read leaves that untouched; an absent key keeps
    // the struct's default.
    ParticleSystem::Burst burst;
    if (auto time = in.find("time"); time != in.end()) {
        if (!FieldCodec<float>::Read(*time, burst.time, context)) return false;
    }
    if (auto count = in.find("count"); count != in.end()) {
        if (!FieldCodec<int>::Read(*count, burst.count, context)) return false;
    }
    out = burst;
    return true;
}

void FieldCodec<ParticleSystem::Burst>::Write(Json& out, const ParticleSystem::Burst& value,
                                              FieldContext& context) {
    out = Json::object();
    FieldCodec<float>::Write(out["time"], value.time, context);
    FieldCodec<int>::Write(out["count"], value.count, context);
}

}  // namespace engine
