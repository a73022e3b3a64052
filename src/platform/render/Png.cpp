/*
 * Moves images between Texture and PNG files through the stb libraries, with four bytes per pixel
 * in both directions.
 */
#include "platform/render/Png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <filesystem>

#include "platform/file/FileReading.h"
#include "platform/log/Log.h"

namespace engine {

bool WritePng(const std::string& path, const Texture& image) {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no folder to make. The error code keeps a failure from throwing, and a
    // folder that could not be made shows up as a failed write below.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    if (image.width <= 0 || image.height <= 0 ||
        !stbi_write_png(path.c_str(), image.width, image.height, 4, image.pixels.data(),
                        image.width * 4)) {
        Log::Error("PNG: could not write {}", path);
        return false;
    }
    return true;
}

Texture ReadPng(const std::string& path) {
    Texture image;
    std::string error;
    const std::optional<std::string> bytes = ReadRegularFile(path, error);
    if (!bytes) {
        Log::Error("PNG: could not read {}: it {}", path, error);
        return {};
    }
    int channels = 0;
    // The last argument asks for four channels whatever the file holds; `channels` receives the
    // file's own count.
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                            static_cast<int>(bytes->size()), &image.width,
                                            &image.height, &channels, 4);
    if (!pixels) {
        Log::Error("PNG: could not read {}: {}", path, stbi_failure_reason());
        return {};
    }
    // Widening the first factor makes the whole product size_t, so large images do not overflow
    // int. The pixels are copied because stb owns its buffer, which is freed next.
    image.pixels.assign(pixels, pixels + std::size_t(image.width) * image.height * 4);
    stbi_image_free(pixels);
    return image;
}

}  // namespace engine
