#pragma once

namespace engine {

class ContentLibrary;
struct SceneDocument;

// Loads ahead the assets a parsed scene file's components name, and those the templates it names
// hold (each template parsed into `content` as it goes, and walked once), so that building the
// scene finds them loaded. Meant for the thread that read the file: only kinds whose loaders may
// run on any thread are loaded, and whatever is wrong with a file is left for the build to report.
// The component registry is only read: types are registered before scenes load.
void PreloadAssets(const SceneDocument& document, ContentLibrary& content);

}  // namespace engine
