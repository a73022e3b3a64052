#pragma once

#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

class MeshRenderer;

// Where the frame's opaque boxes (buildings, walls) surely hide the sky, so that it is not
// drawn there only to fail the depth test: the screen is cut into vertical bands, and in each
// the sky starts above the highest point below which boxes, alone or stacked, cover the whole
// band down to where the band's sky ends.
class SkyOcclusion {
  public:
    static constexpr int kBands = 16;

    // Once a frame, before Cutoff() and Rectangles(): the screen outlines of the opaque boxes among
    // `renderers` that lie wholly in front of the camera.
    void Build(const std::vector<MeshRenderer*>& renderers, const glm::mat4& viewProjection);

    // The clip-space height from which band `band`'s sky must be drawn, given that its sky
    // reaches down to `skyBottom` (at least `skyBottom`; 1 or more when the band is hidden).
    float Cutoff(int band, float skyBottom) const;

    // Where to draw the sky, as pixel rectangles (x, y, width, height) of a `width` x `height`
    // viewport into `rectangles` (cleared first): in each band, from the higher of its cutoff
    // and the lowest point of its sky (see SkyArea) up; neighbouring bands that start at the
    // same height share a rectangle. `inverseViewProjection` and `eye` as for SkyArea.
    void Rectangles(const glm::mat4& inverseViewProjection, const glm::vec3& eye, int width,
                    int height, std::vector<glm::ivec4>& rectangles) const;

  private:
    static constexpr int kBlock = 4;  // pixels on a side of the blocks Mesa's llvmpipe shades
    static float BandLeft(int band) { return -1.0f + 2.0f * float(band) / kBands; }

    // A box's eight corners on the screen, whose convex hull is what it covers, and the
    // rectangle round them.
    struct Outline {
        std::array<glm::vec2, 8> corners;
        glm::vec2 low, high;
    };
    std::vector<Outline> outlines_;
};

}  // namespace engine
