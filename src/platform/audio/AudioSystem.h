#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/EngineSystem.h"

struct Mix_Chunk;

namespace engine {

// The audio device, mixed by SDL2_mixer over a fixed set of channels. Audio sources start and
// stop voices on it; it applies the listener's volume and pause each frame. Without a device
// (none asked for, or none available) voices are not heard and sources still keep their time.
class AudioSystem final : public EngineSystem {
  public:
    // A voice: a channel, and the play on it (a channel is reused once its sound ends).
    struct Voice {
        int channel = -1;
        uint64_t play = 0;
    };

    explicit AudioSystem(bool openDevice);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool hasDevice() const { return open_; }

    // A voice with no channel when nothing can be heard (no device, or every channel busy).
    Voice Start(const std::shared_ptr<const AudioClip>& clip, float pitch, float volume, bool loop);
    void Stop(const Voice& voice);
    void SetVolume(const Voice& voice, float volume);

    void EndOfFrame() override;

  private:
    bool Owns(const Voice& voice) const;
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip, float pitch);

    bool open_ = false;
    uint64_t nextPlay_ = 1;
    std::vector<uint64_t> channelPlays_;
    struct CachedChunk {
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk;
    };
    // By clip and pitch in hundredths: pitch is made by resampling the clip.
    std::map<std::pair<const AudioClip*, int>, CachedChunk> chunks_;
};

}  // namespace engine
