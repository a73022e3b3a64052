#pragma once

#include <string>

#include "platform/render/Texture.h"

namespace engine {

// Writes an image as PNG, making its folder; logs and answers false on failure.
bool WritePng(const std::string& path, const Texture& image);
// Reads a PNG as RGBA; an empty image (logged) when it cannot be read.
Texture ReadPng(const std::string& path);

}  // namespace engine
