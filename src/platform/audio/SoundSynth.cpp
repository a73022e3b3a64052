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
          detune_(1.0f + 0.07f * float((variant % 7) * 5 % 7 - 3)),
          shape_(0.5f * float((variant % 5) * 3 % 5 - 2)) {}

    float detune() const { return detune_; }
    // -1 .. 1 by variant: bends a voice's cry up or down and opens or closes its vowel.
    float shape() const { return shape_; }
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
    float shape_;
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

// A voice: a saw through a one-pole low-pass, with vibrato, along a pitch curve. The variant's
// shape bends the curve (a rising "hey!" or a falling groan) and sets the vowel's brightness.
AudioClip Voice(Builder& b, std::string name, float seconds, float attack, float decay,
                const std::function<float(float)>& pitch) {
    float phase = 0.0f, smoothed = 0.0f;
    const float bend = 0.6f * b.shape() / seconds;
    const float brightness = 0.25f + 0.1f * b.shape();
    return b.Make(std::move(name), seconds, [&, attack, decay, bend, brightness](float t) {
        const float vibrato = 1.0f + 0.03f * std::sin(kTau * (5.0f + b.shape()) * t);
        const float hertz = pitch(t) * b.detune() * vibrato * (1.0f + bend * t);
        smoothed += brightness * (Saw(Builder::Advance(phase, hertz)) - smoothed);
        return 0.8f * smoothed * Envelope(t, attack, decay);
    });
}

// Four bars of A minor, F, C and G at 120 beats a minute: a plucked bass on the beats, a soft
// pad on each bar and a tick on the off-beats. What rings past the end is laid over the start,
// so the loop runs on without a seam.
AudioClip Music(Builder& b, std::string name) {
    constexpr float kBeat = 0.5f, kBars = 4.0f, kLoop = kBars * 4.0f * kBeat, kTail = 1.0f;
    static constexpr float kRoots[] = {110.0f, 87.31f, 130.81f, 98.0f};
    static constexpr float kThirds[] = {1.1892f, 1.2599f, 1.2599f, 1.2599f};  // minor, then major
    AudioClip ringing = b.Make(name, kLoop + kTail, [&](float t) {
        const float looped = std::fmod(t, kLoop);
        const int bar = t < kLoop ? static_cast<int>(looped / (4.0f * kBeat)) : 3;
        const float root = kRoots[bar] * b.detune();
        const float inBar = looped - float(bar) * 4.0f * kBeat;
        const float inBeat = std::fmod(looped, kBeat);
        // Notes start only inside the loop; the tail carries the last ones' ringing.
        const float sinceBeat = t < kLoop ? inBeat : t - kLoop + kBeat;
        const float sinceBar = t < kLoop ? inBar : t - kLoop + 4.0f * kBeat;
        const float bass =
            (0.6f * std::sin(kTau * root * t) + 0.2f * std::sin(kTau * 2.0f * root * t)) *
            Envelope(sinceBeat, 0.005f, 0.18f);
        const float pad =
            (std::sin(kTau * 2.0f * root * t) + std::sin(kTau * 2.0f * root * kThirds[bar] * t) +
             std::sin(kTau * 3.0f * root * t)) *
            0.12f * Envelope(sinceBar, 0.3f, 1.2f);
        const float sinceTick = std::fmod(looped + kBeat / 2.0f, kBeat);
        const float tick =
            t < kLoop ? 0.12f * b.Noise() * Envelope(sinceTick, 0.001f, 0.015f) : 0.0f;
        return 0.7f * (bass + pad + tick);
    });
    const std::size_t loopSamples = static_cast<std::size_t>(kLoop * kRate);
    AudioClip loop{
        std::move(name), kRate, {ringing.samples.begin(), ringing.samples.begin() + loopSamples}};
    for (std::size_t i = loopSamples; i < ringing.samples.size(); ++i) {
        const int sum = loop.samples[i - loopSamples] + ringing.samples[i];
        loop.samples[i - loopSamples] = static_cast<int16_t>(std::clamp(sum, -32767, 32767));
    }
    return loop;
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
        case SoundKind::Music:
            return Music(b, name);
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
    static constexpr std::string_view names[] = {
        "Hit",  "Shout",      "Step",    "Scream", "BossLaugh", "BossScream", "BossShout",
        "Jump", "GlassBreak", "WebShot", "Wind",   "Coin",      "Music"};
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
