#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

// GL textures of the sprites' image files, loaded on first use and kept until the drawer goes.
// A file that cannot be read is reported once and drawn as a plain shape.
class UiTextureCache {
  public:
    UiTextureCache() = default;
    ~UiTextureCache();
    UiTextureCache(const UiTextureCache&) = delete;
    UiTextureCache& operator=(const UiTextureCache&) = delete;

    // The texture of an image file, or 0 when it cannot be loaded.
    uint32_t Get(const std::string& path);

  private:
    std::unordered_map<std::string, uint32_t> textures_;
};

}  // namespace engine
