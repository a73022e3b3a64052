#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr int kRate = 22050;
constexpr float kTau = glm::two_pi<float>();

// Builds a clip of `seconds` from a signal of time in [-1, 1], with an oscillator that keeps
// its phase while its frequency moves.
class Builder {
  public:
    // Unsigned and reduced first: a variant comes from an asset name and may be any int.
    Builder(SoundKind kind, int variant)
        : noise_(static_cast<unsigned>(kind) * 1000u + static_cast<unsigned>(variant) + 1u),
          detune_(1.0f + 0.07f * float((variant % 7) * 5 % 7 - 3)) {}

    float detune() const { return detune_; }
    float Noise() { return unit_(noise_); }
    // Advances a phase by one sample at `hertz`; returns the new phase in [0, 1).
    static float Advance(float& phase, float hertz) {
        phase += hertz / kRate;
        phase -= std::floor(phase);
        return phase;
    }

    AudioClip Make(std::string name, float seconds, const std::function<float(float)>& signal) {
        AudioClip clip{std::move(name), kRate, {}};
        const int count = static_cast<int>(seconds * kRate);
        clip.samples.reserve(count);
        for (int i = 0; i < count; ++i) {
            const float value = std::clamp(signal(float(i) / kRate), -1.0f, 1.0f);
            clip.samples.push_back(static_cast<int16_t>(value * 30000.0f));
        }
        return clip;
    }

  private:
    std::minstd_rand noise_;
    std::uniform_real_distribution<float> unit_{-1.0f, 1.0f};
    float detune_;
};

float Saw(float phase) {
    return 2.0f * phase - 1.0f;
}
float Sine(float phase) {
    return std::sin(kTau * phase);
}
// Rises over `attack` seconds, then falls away exponentially with `decay` seconds.
float Envelope(float t, float attack, float decay) {
    return (t < attack ? t / attack : 1.0f) * std::exp(-std::max(t - attack, 0.0f) / decay);
}

// A voice: a saw through a one-pole low-pass, with vibrato, along a pitch curve.
AudioClip Voice(Builder& b, std::string name, float seconds, float attack, float decay,
                const std::function<float(float)>& pitch) {
    float phase = 0.0f, smoothed = 0.0f;
    return b.Make(std::move(name), seconds, [&, attack, decay](float t) {
        const float vibrato = 1.0f + 0.03f * std::sin(kTau * 6.0f * t);
        const float raw = Saw(Builder::Advance(phase, pitch(t) * b.detune() * vibrato));
        smoothed += 0.25f * (raw - smoothed);
        return 0.8f * smoothed * Envelope(t, attack, decay);
    });
}

AudioClip Make(SoundKind kind, int variant) {
    Builder b(kind, variant);
    const std::string name = std::string(SoundKindName(kind)) + " " + std::to_string(variant);
    float phase = 0.0f, smoothed = 0.0f;
    switch (kind) {
        case SoundKind::Hit:
            return b.Make(name, 0.15f, [&](float t) {
                const float thump =
                    Sine(Builder::Advance(phase, (140.0f - 400.0f * t) * b.detune()));
                return (0.7f * thump + 0.5f * b.Noise()) * Envelope(t, 0.002f, 0.035f);
            });
        case SoundKind::Step:
            return b.Make(name, 0.09f, [&](float t) {
                smoothed += 0.15f * (b.Noise() - smoothed);
                return 1.6f * smoothed * Envelope(t, 0.004f, 0.02f);
            });
        case SoundKind::Shout:
            return Voice(b, name, 0.35f, 0.03f, 0.15f, [](float t) { return 230.0f - 80.0f * t; });
        case SoundKind::Scream:
            return Voice(b, name, 0.7f, 0.04f, 0.35f,
                         [](float t) { return 620.0f + 300.0f * std::sin(3.0f * t); });
        case SoundKind::BossShout:
            return Voice(b, name, 0.5f, 0.03f, 0.25f, [](float t) { return 120.0f - 30.0f * t; });
        case SoundKind::BossScream:
            return Voice(b, name, 1.0f, 0.08f, 0.5f,
                         [](float t) { return 150.0f + 60.0f * std::sin(2.0f * t); });
        case SoundKind::BossLaugh:
            // Four "ha"s, each its own burst of a low voice.
            return b.Make(name, 1.0f, [&](float t) {
                const float beat = std::fmod(t, 0.25f);
                const float raw = Saw(Builder::Advance(phase, (125.0f - 20.0f * t) * b.detune()));
                smoothed += 0.2f * (raw - smoothed);
                return 0.9f * smoothed * Envelope(beat, 0.01f, 0.06f);
            });
        case SoundKind::Jump:
            return b.Make(name, 0.2f, [&](float t) {
                return 0.6f * Sine(Builder::Advance(phase, (300.0f + 2000.0f * t) * b.detune())) *
                       Envelope(t, 0.005f, 0.08f);
            });
        case SoundKind::WebShot:
            return b.Make(name, 0.18f, [&](float t) {
                const float zip =
                    Sine(Builder::Advance(phase, (1400.0f - 6000.0f * t) * b.detune()));
                return (0.5f * zip + 0.3f * b.Noise()) * Envelope(t, 0.003f, 0.05f);
            });
        case SoundKind::Coin:
            return b.Make(name, 0.3f, [&](float t) {
                const float hertz = (t < 0.08f ? 988.0f : 1319.0f) * b.detune();
                const float square = Builder::Advance(phase, hertz) < 0.5f ? 0.5f : -0.5f;
                return square * Envelope(t < 0.08f ? t : t - 0.08f, 0.002f, 0.09f);
            });
        case SoundKind::GlassBreak: {
            // Shards: rings at scattered high pitches that start at scattered moments.
            struct Shard {
                float start, hertz;
            };
            std::vector<Shard> shards;
            for (int i = 0; i < 14; ++i)
                shards.push_back({0.25f * (b.Noise() * 0.5f + 0.5f) * (i % 3 == 0 ? 0.1f : 1.0f),
                                  (3200.0f + 2400.0f * b.Noise()) * b.detune()});
            return b.Make(name, 0.6f, [&](float t) {
                float value = 0.35f * b.Noise() * Envelope(t, 0.001f, 0.05f);
                for (const Shard& shard : shards) {
                    const float since = t - shard.start;
                    if (since > 0.0f)
                        value +=
                            0.12f * std::sin(kTau * shard.hertz * since) * std::exp(-since / 0.08f);
                }
                return value;
            });
        }
        case SoundKind::Wind: {
            // Filtered noise faded in a cosine window, laid over its own second half, so that
            // the end runs into the start without a click.
            const float seconds = 3.0f;
            AudioClip gust = b.Make(name, seconds * 2.0f, [&](float t) {
                const float swell = 0.5f + 0.5f * std::sin(kTau * t / seconds * 2.0f);
                smoothed += (0.02f + 0.03f * swell) * (b.Noise() - smoothed);
                return 2.5f * smoothed;
            });
            AudioClip looped{name, kRate, {}};
            const std::size_t half = gust.samples.size() / 2;
            for (std::size_t i = 0; i < half; ++i) {
                const float w = 0.5f - 0.5f * std::cos(glm::pi<float>() * float(i) / half);
                looped.samples.push_back(static_cast<int16_t>(w * gust.samples[i] +
                                                              (1.0f - w) * gust.samples[i + half]));
            }
            return looped;
        }
    }
    return {};
}

}  // namespace

std::string_view SoundKindName(SoundKind kind) {
    static constexpr std::string_view names[] = {"Hit",        "Shout",      "Step",      "Scream",
                                                 "BossLaugh",  "BossScream", "BossShout", "Jump",
                                                 "GlassBreak", "WebShot",    "Wind",      "Coin"};
    return names[static_cast<int>(kind)];
}

std::shared_ptr<const AudioClip> SynthesizeClip(SoundKind kind, int variant) {
    return std::make_shared<const AudioClip>(Make(kind, variant));
}

std::vector<std::shared_ptr<const AudioClip>> SynthesizePool(SoundKind kind, int count) {
    std::vector<std::shared_ptr<const AudioClip>> pool;
    for (int variant = 0; variant < count; ++variant)
        pool.push_back(SynthesizeClip(kind, variant));
    return pool;
}

}  // namespace engine
