#pragma once

namespace engine {

// Registers the audio component types by name, for scene files and templates.
void RegisterAudioComponents();

}  // namespace engine
