/*
 * Turns clips into mixer chunks and plays them on a fixed set of channels. Start finds or builds
 * the chunk for a clip and pitch, plays it on a free channel and stamps that channel with a play
 * number; Stop and SetVolume act only while the stamp still matches the caller's voice. EndOfFrame
 * drops chunks whose clip is gone, then applies the listener's volume and pause. When the device
 * did not open, open_ stays false and these calls do nothing.
 */
#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioListener.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The clip resampled to play `pitch` times faster, as a WAV file in memory (the mixer converts
// it to the device's format when it loads it).
std::vector<uint8_t> WavAtPitch(const AudioClip& clip, float pitch) {
    // Walks the source in steps of `pitch`, blending two neighbouring samples. At pitch 1.5, 300
    // samples become 200, and output 3 reads position 4.5, halfway between samples 4 and 5.
    const std::size_t count =
        static_cast<std::size_t>(double(clip.samples.size()) / std::max(pitch, 0.01f));
    std::vector<int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double at = double(i) * pitch;
        const std::size_t left = static_cast<std::size_t>(at);
        const double fraction = at - double(left);
        const int16_t a = clip.samples[std::min(left, clip.samples.size() - 1)];
        const int16_t b = clip.samples[std::min(left + 1, clip.samples.size() - 1)];
        samples[i] = static_cast<int16_t>(a + (b - a) * fraction);
    }
    const uint32_t dataBytes = static_cast<uint32_t>(count * 2);
    std::vector<uint8_t> wav(44 + dataBytes);
    auto put32 = [&](std::size_t at, uint32_t v) { std::memcpy(&wav[at], &v, 4); };
    auto put16 = [&](std::size_t at, uint16_t v) { std::memcpy(&wav[at], &v, 2); };
    std::memcpy(&wav[0], "RIFF", 4);
    // The RIFF size leaves out the tag and itself, 8 of the 44 header bytes.
    put32(4, 36 + dataBytes);
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);  // PCM
    put16(22, 1);  // mono
    put32(24, static_cast<uint32_t>(clip.sampleRate));
    put32(28, static_cast<uint32_t>(clip.sampleRate * 2));
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&wav[36], "data", 4);
    put32(40, dataBytes);
    std::memcpy(&wav[44], samples.data(), dataBytes);
    return wav;
}

}  // namespace

AudioSystem::AudioSystem(bool openDevice) {
    if (!openDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio: no audio ({}); the game plays silent", SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning("Audio: no audio device ({}); the game plays silent", Mix_GetError());
        // open_ is still false, so the destructor will not undo the subsystem's start.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    channelPlays_.assign(kChannels, 0);
    Log::Info("Audio: {} channels on the {} driver", kChannels, SDL_GetCurrentAudioDriver());
}

AudioSystem::~AudioSystem() {
    if (!open_) return;
    // Chunks must be halted and freed while the mixer is still open, so closing it comes after.
    Mix_HaltChannel(-1);
    for (auto& [key, cached] : chunks_)
        Mix_FreeChunk(cached.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioSystem::ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch) {
    // Pitches that round to the same hundredth share a chunk: 1.234 and 1.23 both give 123, and
    // the chunk is made from that rounded value.
    const std::pair key{clip.get(), static_cast<int>(std::lround(pitch * 100.0f))};
    if (auto found = chunks_.find(key); found != chunks_.end()) {
        // The key holds a bare address, which a new clip may get after an old one is freed; the
        // expired weak pointer exposes such a stale entry.
        if (!found->second.clip.expired()) return found->second.chunk;
        Mix_FreeChunk(found->second.chunk);
        chunks_.erase(found);
    }
    const std::vector<uint8_t> wav = WavAtPitch(*clip, key.second / 100.0f);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
    if (!chunk) {
        Log::Error("Audio: clip \"{}\" could not be loaded: {}", clip->name, Mix_GetError());
        return nullptr;
    }
    chunks_[key] = {clip, chunk};
    return chunk;
}

AudioSystem::Voice AudioSystem::Start(const std::shared_ptr<const AudioClip>& clip, float pitch,
                                      float volume, bool loop) {
    if (!open_ || !clip || clip->samples.empty() || pitch <= 0.0f) return {};
    Mix_Chunk* chunk = ChunkFor(clip, pitch);
    if (!chunk) return {};
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return {};
    Mix_Volume(channel, MixVolume(volume));
    channelPlays_[channel] = nextPlay_;
    return {channel, nextPlay_++};
}

// A voice {3, 7} stops owning channel 3 once play 12 starts there, so a late Stop cannot cut off
// another source's sound.
bool AudioSystem::Owns(const Voice& voice) const {
    return open_ && voice.channel >= 0 && voice.channel < int(channelPlays_.size()) &&
           channelPlays_[voice.channel] == voice.play;
}

void AudioSystem::Stop(const Voice& voice) {
    if (Owns(voice)) Mix_HaltChannel(voice.channel);
}

void AudioSystem::SetVolume(const Voice& voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.channel, MixVolume(volume));
}

void AudioSystem::EndOfFrame() {
    if (!open_) return;
    // Freeing a chunk halts the channels still playing it, which play a clip nobody holds.
    std::erase_if(chunks_, [](const auto& entry) {
        if (!entry.second.clip.expired()) return false;
        Mix_FreeChunk(entry.second.chunk);
        return true;
    });
    Mix_MasterVolume(MixVolume(AudioListener::volume()));
    // Mix_Pause reaches only channels in use at that moment, so repeating it each frame also holds
    // voices started during a pause.
    if (AudioListener::pause())
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace engine
