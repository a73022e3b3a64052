/*
 * Converts quality levels to their stored names and back.
 */
#include "platform/render/RenderQuality.h"

namespace engine {

std::string_view RenderQualityName(RenderQuality quality) {
    switch (quality) {
        case RenderQuality::Low:
            return "low";
        case RenderQuality::Medium:
            return "medium";
        case RenderQuality::High:
            return "high";
    }
    // Reached only by a value outside the enum.
    return "medium";
}

// Compares against RenderQualityName, so spellings live in one place; the match is exact, and
// "High" finds nothing.
std::optional<RenderQuality> RenderQualityFromName(std::string_view name) {
    for (RenderQuality quality : {RenderQuality::Low, RenderQuality::Medium, RenderQuality::High}) {
        if (RenderQualityName(quality) == name) return quality;
    }
    return std::nullopt;
}

}  // namespace engine
