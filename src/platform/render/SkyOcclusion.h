#pragma once

#include <array>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class MeshRenderer;

// Where the frame's opaque boxes (buildings, walls) surely hide the sky, so that it is not
// drawn there only to fail the depth test: the screen is cut into vertical bands, and in each
// the sky starts above the highest point below which one box covers the whole band down to
// where the band's sky ends.
class SkyOcclusion {
  public:
    static constexpr int kBands = 16;

    // Once a frame, before Cutoff(): the screen outlines of the opaque boxes among `renderers`
    // that lie wholly in front of the camera.
    void Build(const std::vector<MeshRenderer*>& renderers, const glm::mat4& viewProjection);

    // The clip-space height from which band `band`'s sky must be drawn, given that its sky
    // reaches down to `skyBottom` (at least `skyBottom`; above 1 when the band is hidden).
    float Cutoff(int band, float skyBottom) const;

    // The sky to draw, as clip-space triangles into `triangles` (cleared first): in each band,
    // the sky (see SkyArea) above its cutoff. `inverseViewProjection` and `eye` as for SkyArea.
    void Triangles(const glm::mat4& inverseViewProjection, const glm::vec3& eye,
                   std::vector<glm::vec2>& triangles) const;

  private:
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
