#pragma once

#include <string>

namespace engine {

// Makes the whole engine layer authorable in scene files: every module's component types, their
// fields and enumeration names, and the asset kinds their fields name, read from
// `contentDirectory` (materials, models, animation controllers and clips; sounds by name). Call it
// once at start, before any scene loads; calling it again with another folder re-points the
// assets and forgets those loaded.
void RegisterEngineComponents(const std::string& contentDirectory);

}  // namespace engine
