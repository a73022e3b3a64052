#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Component.h"

namespace engine {

// Plays clips at its volume and pitch: its own clip with Play (looping if asked), and any clip
// once with PlayOneShot, over whatever is playing. Sounds run on unscaled time; a source keeps
// their time whether or not a device is there to hear them, so headless runs see what plays.
class AudioSource : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;  // 0..1; sounds already playing follow it
    float pitch =
        1.0f;  // playback speed, 2 an octave up and half as long; read when a sound starts
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void Play();
    // Stops every sound of this source.
    void Stop();
    void PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale = 1.0f);
    // Whether the source's own clip is playing (one-shots do not count).
    bool isPlaying() const;
    // The clip that this source started last, by Play or PlayOneShot.
    const std::shared_ptr<const AudioClip>& lastPlayedClip() const { return lastPlayed_; }

  protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

  private:
    struct Sound {
        std::shared_ptr<const AudioClip> clip;
        double startedAt;
        float seconds;  // at the pitch it started with
        float volumeScale;
        bool loop;
        AudioSystem::Voice voice;
    };
    Sound Begin(std::shared_ptr<const AudioClip> sound, float volumeScale, bool looping);
    bool Sounding(const Sound& sound) const;
    float Loudness(const Sound& sound) const;
    AudioSystem* device() const;

    std::vector<Sound> sounds_;  // the first is the source's own clip while `hasMain_`
    bool hasMain_ = false;
    std::shared_ptr<const AudioClip> lastPlayed_;
};

}  // namespace engine
