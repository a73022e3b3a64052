/*
 * Finds the volume and pause in state held by the current engine, and clamps volume when set.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace engine {

AudioListener::Controls& AudioListener::controls() {
    return CurrentEngineState<Controls>();
}

void AudioListener::SetVolume(float volume) {
    controls().volume = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
