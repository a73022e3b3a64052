#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

// The game's sounds, made by code at start so the game ships no audio files.
enum class SoundKind {
    Hit,
    Shout,
    Step,
    Scream,
    BossLaugh,
    BossScream,
    BossShout,
    Jump,
    GlassBreak,
    WebShot,
    Wind,  // seamless when looped
    Coin,
    Music,  // a looping backing track of a few bars, seamless when looped
};

std::string_view SoundKindName(SoundKind kind);

// One clip of a kind; variants differ in pitch, grain and, for voices, in the shape of the cry
// and its vowel. The same variant is always the same.
std::shared_ptr<const AudioClip> SynthesizeClip(SoundKind kind, int variant = 0);
// Variants 0 .. count-1, for the pools that vary repeated sounds.
std::vector<std::shared_ptr<const AudioClip>> SynthesizePool(SoundKind kind, int count);

}  // namespace engine
