#pragma once

#include <string>

#include "platform/core/FieldCodec.h"

namespace engine {

class GameObject;
class Scene;

// Writes objects back in the format SceneLoader reads, so tools and tests can generate content.
// Every registered component is written with all its fields; components of unregistered types
// are runtime-only and left out. Values at their defaults (tag "Untagged", layer 0, active,
// identity transform, enabled) are left out to keep files short.
class SceneWriter {
  public:
    // { "objects": [ ... ] } for the scene's roots.
    static Json SceneToJson(const Scene& scene);
    // One object and its subtree, as a template file.
    static Json TemplateToJson(const GameObject& root);
    // Writes the JSON indented, answering false after logging why when the file cannot be written.
    static bool Save(const Json& document, const std::string& path);
};

}  // namespace engine
