/*
 * Registers AudioSource's fields and operations by name, together with the "sound" asset kind,
 * whose loader parses a name into a kind and a variant and synthesises the clip.
 */
#include "platform/audio/AudioComponents.h"

#include <charconv>

#include "platform/audio/AudioSource.h"
#include "platform/audio/SoundSynth.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/scene/AssetRef.h"

namespace engine {
namespace {

// Ends the search in SynthesizeNamed, which counts up from 0; a kind placed after this one in the
// enum is not found by name until this moves.
constexpr SoundKind kLastSoundKind = SoundKind::Music;

// "Hit" is variant 0 of the hits, "Hit 2" variant 2; nullptr for any other name.
std::shared_ptr<const AudioClip> SynthesizeNamed(std::string_view name) {
    int variant = 0;
    // The last space splits off the variant, so "A B 3" is "A B" with variant 3, while "A B" fails
    // because "B" is no number.
    const std::size_t space = name.rfind(' ');
    if (space != std::string_view::npos) {
        const std::string_view number = name.substr(space + 1);
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), variant);
        // The whole tail must be a number: "Hit 2x" stops at the x and "Hit " has no digits, so
        // both give nullptr.
        if (error != std::errc() || end != number.data() + number.size() || variant < 0)
            return nullptr;
        name = name.substr(0, space);
    }
    for (int kind = 0; kind <= static_cast<int>(kLastSoundKind); ++kind) {
        if (SoundKindName(static_cast<SoundKind>(kind)) == name)
            return SynthesizeClip(static_cast<SoundKind>(kind), variant);
    }
    return nullptr;
}

}  // namespace

void RegisterAudioComponents() {
    ComponentRegistry::Global()
        .Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("mute", &AudioSource::mute)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
    // Sounds are made by code alone, so the worker reading a scene file makes those it names.
    AssetRegistry::Global().RegisterKind<const AudioClip>("sound", SynthesizeNamed,
                                                          AssetRegistry::Threads::Any);
}

}  // namespace engine
