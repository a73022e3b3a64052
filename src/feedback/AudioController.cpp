/*
 * Flips the audio listener's own pause flag, keeping no copy here.
 */
#include "feedback/AudioController.h"

#include "platform/audio/AudioListener.h"

namespace game {

void AudioController::ToggleAudio() {
    engine::AudioListener::SetPause(!engine::AudioListener::pause());
}

}  // namespace game
