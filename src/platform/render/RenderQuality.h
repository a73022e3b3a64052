#pragma once

#include <optional>
#include <string_view>

namespace engine {

// How much the 3D pass costs the GPU. Low draws no shadows, at three quarters of the window's
// resolution (scaled up to it); medium draws shadows at full resolution; high adds 4x
// multisampling. The UI is drawn at full resolution at every level.
enum class RenderQuality { Low, Medium, High };

struct RenderQualityLevel {
    bool shadows;
    float resolutionScale;
    int samples;  // 0: no multisampling
};

constexpr RenderQualityLevel LevelOf(RenderQuality quality) {
    switch (quality) {
        case RenderQuality::Low:
            return {false, 0.75f, 0};
        case RenderQuality::Medium:
            return {true, 1.0f, 0};
        case RenderQuality::High:
            return {true, 1.0f, 4};
    }
    return {true, 1.0f, 0};
}

// "low", "medium", "high", as settings store them.
std::string_view RenderQualityName(RenderQuality quality);
std::optional<RenderQuality> RenderQualityFromName(std::string_view name);

}  // namespace engine
