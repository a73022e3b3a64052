#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {

// GL textures of the sprites' image files, loaded on first use and kept until the drawer goes.
// A file that cannot be read is reported once and drawn as a plain shape.
class UiTextureCache {
  public:
    UiTextureCache() = default;
    ~UiTextureCache();
    UiTextureCache(const UiTextureCache&) = delete;
    UiTextureCache& operator=(const UiTextureCache&) = delete;

    // The texture of an image file, or 0 when it cannot be loaded. A plain name ("Star Filled")
    // is a picture of the content's textures folder (textures/<name>.png).
    uint32_t Get(const std::string& path);

    // The content folder plain names are found in; set once when the engine starts.
    static void SetContentDirectory(std::string directory) {
        contentDirectory_ = std::move(directory);
    }

  private:
    static inline std::string contentDirectory_;
    std::unordered_map<std::string, uint32_t> textures_;
};

}  // namespace engine
