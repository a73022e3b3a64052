/*
 * Turns image paths into GL texture names. The first request for a path decodes the file, uploads
 * it and stores the result; later requests are answered from the map. Loading and the destructor
 * both call GL directly, so they need a current context.
 */
#include "platform/ui/UiTextureCache.h"

#include <GLES3/gl3.h>
#include <stb/stb_image.h>

#include "platform/log/Log.h"

namespace engine {

UiTextureCache::~UiTextureCache() {
    for (const auto& [path, texture] : textures_) {
        if (texture != 0) glDeleteTextures(1, &texture);
    }
}

uint32_t UiTextureCache::Get(const std::string& path) {
    if (auto found = textures_.find(path); found != textures_.end()) return found->second;
    // A slash or a dot marks a file path: "Star" is read from textures/Star.png in the content
    // folder, while "a/b" or "b.png" is opened as given.
    const bool plainName =
        path.find('/') == std::string::npos && path.find('.') == std::string::npos;
    const std::string file = plainName ? contentDirectory_ + "/textures/" + path + ".png" : path;
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = stbi_load(file.c_str(), &width, &height, &channels, 4);
    GLuint texture = 0;
    if (!pixels) {
        Log::Error("UI sprite \"{}\" cannot be loaded: {}", file, stbi_failure_reason());
    } else {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
        stbi_image_free(pixels);
    }
    // A failed load is stored too, as 0, which keeps the file from being tried and reported again.
    textures_.emplace(path, texture);
    return texture;
}

}  // namespace engine
