#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace engine {

// Shows, over its element's rect and tinted by color, the render texture a camera draws into
// under the same name (Camera::targetTexture). Nothing shows until that camera has drawn, and
// nothing at all without a renderer.
class RawImage final : public Graphic {
  public:
    std::string texture;
};

}  // namespace engine
