#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace game {

// The sound ids callers ask for; the value is what they pass.
enum class clip {
    EnemeiesHit = 0,
    EnemeiesShout = 1,
    Steps = 2,
    Screams = 3,
    BossScreams = 4,
    BossLaught = 5,
    Shout = 6,
    BossShout = 7,
    jump = 8,
    galssBreak = 9,
};

// The one sound-effect player of a scene. A pooled id plays the clip its rotation counter points
// at, so repeated hits, shouts and steps vary; every effect is a one-shot on the main source,
// over whatever is already playing. It also starts the scene's music, under the "Music" volume.
class SoundManager : public engine::Component {
  public:
    using Pool = std::vector<std::shared_ptr<const engine::AudioClip>>;
    static inline engine::Handle<SoundManager> Instance;

    Pool Steps, BossLaught, BossScreams, BossShout, Screams, Shout, EnemeiesHit, EnemeiesShout;
    std::shared_ptr<const engine::AudioClip> JumpSound, galssBreak;
    float pitchChangeMaxTime = 2.0f;
    float orgPitch = 1.0f;
    engine::Handle<engine::AudioSource> MainAudioSource_;
    engine::Handle<engine::AudioSource> MainAudioSourceWind_;
    // The looping music; its volume is the stored music volume.
    engine::Handle<engine::AudioSource> musicAudioSource;
    int ScreamsIndex = 0, BossShoutIndex = 0, StepsIndex = 0, ShoutIndex = 0, BossScreamsIndex = 0;

    int EnemeiesHitIndex() const { return enemeiesHitIndex_; }
    int EnemeiesShoutIndex() const { return enemeiesShoutIndex_; }
    int BoosLaughtIndex() const { return boosLaughtIndex_; }

    // `index` has no effect: callers pass 0.
    void PushAudioToPlay(clip _audio, int index = 0);
    void PushAudioToPlay(int _audio, int index = 0) {
        PushAudioToPlay(static_cast<clip>(_audio), index);
    }
    void ResetStepsIndex() { StepsIndex = 0; }
    // Waits pitchChangeMaxTime, then restores the pitch and moves the scream rotation on.
    engine::Routine pitchChangeCouretine();
    // The music at `volume` (0..1) of its authored level.
    void SetMusicVolume(float volume);

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    int enemeiesHitIndex_ = 0, enemeiesShoutIndex_ = 0, boosLaughtIndex_ = 0;
    float musicLevel_ = 1.0f;  // the music source's authored volume, at a music volume of 1
};

// The scene's sound player, for callers that may run where none is authored.
inline void PlaySound(clip id) {
    if (SoundManager* sound = SoundManager::Instance.Get()) sound->PushAudioToPlay(id, 0);
}

}  // namespace game
