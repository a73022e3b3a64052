/*
 * Picks and plays one-shot sounds on the main source and scales the music volume. OnCreate saves
 * the starting pitch and music level, which the other methods build on, so it must run first.
 * PushAudioToPlay takes a clip from a pool by a moving counter, or a single fixed clip, and resets
 * the pitch for pooled sounds other than Steps and BossShout.
 */
#include "feedback/SoundManager.h"

#include <optional>

#include "platform/core/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "services/StoreKeys.h"

namespace game {

void SoundManager::OnCreate() {
    Instance = this;
    if (engine::AudioSource* source = MainAudioSource_.Get()) orgPitch = source->pitch;
    if (engine::AudioSource* music = musicAudioSource.Get()) musicLevel_ = music->volume;
}

void SoundManager::OnStart() {
    SetMusicVolume(engine().store().GetFloat(storeKeys::kMusic, 1.0f));
    if (engine::AudioSource* music = musicAudioSource.Get(); music && !music->isPlaying())
        music->Play();
}

void SoundManager::SetMusicVolume(float volume) {
    // Scales the saved level, not the current volume, so repeated calls do not compound: level 0.6
    // at setting 0.5 gives 0.3 each time.
    if (engine::AudioSource* music = musicAudioSource.Get()) music->volume = musicLevel_ * volume;
}

void SoundManager::PushAudioToPlay(clip _audio, int /*index*/) {
    engine::Random& random = engine().random();
    // The pool of the id, its counter, and how the counter moves: `before` steps taken ahead of
    // the pick, `after` steps taken once it has played, each drawn from the inclusive range.
    struct Rotation {
        const Pool* pool;
        int* counter;
        int beforeMin, beforeMax, afterMin, afterMax;
    };
    auto rotation = [&]() -> std::optional<Rotation> {
        switch (_audio) {
            case clip::EnemeiesHit:
                return Rotation{&EnemeiesHit, &enemeiesHitIndex_, 0, 0, 1, 2};
            case clip::EnemeiesShout:
                return Rotation{&EnemeiesShout, &enemeiesShoutIndex_, 0, 3, 0, 0};
            case clip::Steps:
                return Rotation{&Steps, &StepsIndex, 0, 0, 1, 1};
            case clip::Screams:
                return Rotation{&Screams, &ScreamsIndex, 0, 0, 1, 2};
            case clip::BossScreams:
                return Rotation{&BossScreams, &BossScreamsIndex, 0, 0, 0, 0};
            case clip::BossLaught:
                return Rotation{&BossLaught, &boosLaughtIndex_, 0, 0, 1, 1};
            case clip::Shout:
                return Rotation{&Shout, &ShoutIndex, 0, 0, 1, 2};
            case clip::BossShout:
                return Rotation{&BossShout, &BossShoutIndex, 0, 0, 1, 2};
            default:
                // No pool here: jump and galssBreak have one clip each, picked below, and any
                // other id plays nothing.
                return std::nullopt;
        }
    }();
    engine::AudioSource* source = MainAudioSource_.Get();
    if (!source) return;

    std::shared_ptr<const engine::AudioClip> chosen;
    if (rotation) {
        const int n = static_cast<int>(rotation->pool->size());
        // An empty pool would make the modulo below divide by zero.
        if (n == 0) return;
        const int ahead = random.Range(rotation->beforeMin, rotation->beforeMax + 1);
        // With three EnemeiesHit clips and the counter at 2, index 2 plays; the counter then
        // becomes 3 or 4, so index 0 or 1 comes next.
        chosen = (*rotation->pool)[(*rotation->counter + ahead) % n];
        // An empty slot plays nothing and leaves the counter where it was.
        if (!chosen) return;
        *rotation->counter += ahead + random.Range(rotation->afterMin, rotation->afterMax + 1);
    } else {
        chosen = _audio == clip::jump         ? JumpSound
                 : _audio == clip::galssBreak ? galssBreak
                                              : nullptr;
        if (!chosen) return;
    }
    // Steps and the boss's shouts keep whatever pitch the source has.
    if (_audio != clip::Steps && _audio != clip::BossShout && rotation) source->pitch = orgPitch;
    source->PlayOneShot(chosen);
}

engine::Routine SoundManager::pitchChangeCouretine() {
    co_await engine::WaitSeconds{pitchChangeMaxTime};
    // Looked up only after the wait, as the source may be gone by then.
    if (engine::AudioSource* source = MainAudioSource_.Get()) source->pitch = orgPitch;
    ++ScreamsIndex;
}

}  // namespace game
