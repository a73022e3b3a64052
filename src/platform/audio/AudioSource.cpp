/*
 * Keeps a list of the sounds a source has started and passes them to the audio system when there
 * is one. Play puts the source's own clip at the front, PlayOneShot adds to the back, and
 * OnLateUpdate updates loudness and drops sounds whose time is up. `hasMain_` must change together
 * with the front entry, which Play and isPlaying take for the own clip while it is set.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Engine.h"

namespace engine {

AudioSystem* AudioSource::device() const {
    return engine().GetSystem<AudioSystem>();
}

void AudioSource::OnStart() {
    if (playOnAwake) Play();
}

AudioSource::Sound AudioSource::Begin(std::shared_ptr<const AudioClip> sound, float volumeScale,
                                      bool looping) {
    // Copied before the next line moves `sound` away.
    lastPlayed_ = sound;
    Sound started{std::move(sound), engine().time().unscaledTime(), 0.0f, volumeScale, looping, {}};
    // A 3 second clip at pitch 2 lasts 1.5 seconds; at pitch 0 or below the length is 0, so an
    // unlooped sound is over at once.
    started.seconds = pitch > 0.0f ? started.clip->length() / pitch : 0.0f;
    if (AudioSystem* system = device())
        started.voice = system->Start(started.clip, pitch, Loudness(started), looping);
    return started;
}

void AudioSource::Play() {
    // The previous own clip ends even when `clip` is now null; one-shots play on.
    if (hasMain_) {
        if (AudioSystem* system = device()) system->Stop(sounds_.front().voice);
        sounds_.erase(sounds_.begin());
        hasMain_ = false;
    }
    if (!clip) return;
    sounds_.insert(sounds_.begin(), Begin(clip, 1.0f, loop));
    hasMain_ = true;
}

void AudioSource::Stop() {
    if (AudioSystem* system = device()) {
        for (const Sound& sound : sounds_)
            system->Stop(sound.voice);
    }
    sounds_.clear();
    hasMain_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> shot, float volumeScale) {
    if (!shot) return;
    sounds_.push_back(Begin(std::move(shot), volumeScale, false));
}

bool AudioSource::Sounding(const Sound& sound) const {
    return sound.loop || engine().time().unscaledTime() - sound.startedAt < sound.seconds;
}

bool AudioSource::isPlaying() const {
    return hasMain_ && Sounding(sounds_.front());
}

float AudioSource::Loudness(const Sound& sound) const {
    return mute ? 0.0f : volume * sound.volumeScale;
}

void AudioSource::OnLateUpdate() {
    AudioSystem* system = device();
    for (std::size_t i = 0; i < sounds_.size();) {
        if (Sounding(sounds_[i])) {
            if (system) system->SetVolume(sounds_[i].voice, Loudness(sounds_[i]));
            ++i;
            continue;
        }
        // Cleared before the erase, or a one-shot moving to the front would pass for the own clip.
        if (i == 0 && hasMain_) hasMain_ = false;
        sounds_.erase(sounds_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
