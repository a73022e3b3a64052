#pragma once

#include <optional>
#include <string_view>

namespace engine {

// How much the 3D pass costs the GPU. Low draws no shadows and lights at the vertices, at three
// quarters of the window's resolution (scaled up to it); medium lights every pixel and draws
// shadows, at full resolution; high adds 4x multisampling. The UI is drawn at full resolution
// at every level.
enum class RenderQuality { Low, Medium, High };

struct RenderQualityLevel {
    bool shadows;
    bool vertexLighting;
    float resolutionScale;
    int samples;  // 0: no multisampling
};

constexpr RenderQualityLevel LevelOf(RenderQuality quality) {
    switch (quality) {
        case RenderQuality::Low:
            return {false, true, 0.75f, 0};
        case RenderQuality::Medium:
            return {true, false, 1.0f, 0};
        case RenderQuality::High:
            return {true, false, 1.0f, 4};
    }
    return {true, false, 1.0f, 0};
}

// "low", "medium", "high", as settings store them.
std::string_view RenderQualityName(RenderQuality quality);
std::optional<RenderQuality> RenderQualityFromName(std::string_view name);

}  // namespace engine
