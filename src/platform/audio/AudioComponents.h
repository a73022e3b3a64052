#pragma once

namespace engine {

// Registers the audio component types and their fields by name, for scene files and templates,
// and the "sound" asset kind their clips name: a synthesised sound by kind, "Hit", or kind and
// variant, "Hit 2".
void RegisterAudioComponents();

}  // namespace engine
