/*
 * Keeps the global volume in range: 1.5 becomes 1.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

namespace engine {

void AudioListener::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace engine
