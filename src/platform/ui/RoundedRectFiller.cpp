#include "platform/ui/RoundedRectFiller.h"

#include "platform/render/ShaderProgram.h"

// ShaderProgram brings in the GL API, which must come before any other GL header.
#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The UVs are the pixel's offset from the rectangle's centre. The coverage falls from 1 to 0
// over the pixel across the edge, as ImGui's fringe does.
constexpr const char* kFragment = R"(
precision highp float;
uniform vec2 HalfSize;
uniform float Radius;
in vec2 Frag_UV;
in vec4 Frag_Color;
layout(location = 0) out vec4 Out_Color;
void main() {
    vec2 beyondCorner = abs(Frag_UV) - (HalfSize - Radius);
    float distance = length(max(beyondCorner, 0.0)) +
                     min(max(beyondCorner.x, beyondCorner.y), 0.0) - Radius;
    Out_Color = vec4(Frag_Color.rgb, Frag_Color.a * clamp(0.5 - distance, 0.0, 1.0));
}
)";

// How far the smooth edge reaches beyond the shape.
constexpr float kFringe = 0.5f;

}  // namespace

RoundedRectFiller::RoundedRectFiller(bool glES) : program_(glES, kFragment) {}

void RoundedRectFiller::NewFrame() {
    shapes_.clear();
}

void RoundedRectFiller::Add(ImDrawList& list, const ImVec2& min, const ImVec2& max, uint32_t color,
                            float rounding) {
    if ((color & IM_COL32_A_MASK) == 0) return;
    const ImVec2 half(std::fabs(max.x - min.x) * 0.5f, std::fabs(max.y - min.y) * 0.5f);
    // ImGui's own limit, so a pill keeps the same ends.
    const float radius = std::min({rounding, half.x - 1.0f, half.y - 1.0f});
    if (!program_.ok() || radius < 0.5f) {
        list.AddRectFilled(min, max, color, rounding);
        return;
    }
    shapes_.push_back({this, {half.x, half.y}, radius});
    list.AddCallback(&RoundedRectFiller::Apply, &shapes_.back());
    const ImVec2 centre((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
    const ImVec2 reach(half.x + kFringe, half.y + kFringe);
    list.PrimReserve(6, 4);
    list.PrimQuadUV(ImVec2(centre.x - reach.x, centre.y - reach.y),
                    ImVec2(centre.x + reach.x, centre.y - reach.y),
                    ImVec2(centre.x + reach.x, centre.y + reach.y),
                    ImVec2(centre.x - reach.x, centre.y + reach.y), ImVec2(-reach.x, -reach.y),
                    ImVec2(reach.x, -reach.y), ImVec2(reach.x, reach.y), ImVec2(-reach.x, reach.y),
                    color);
    list.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

void RoundedRectFiller::Apply(const ImDrawList*, const ImDrawCmd* command) {
    const Shape& shape = *static_cast<const Shape*>(command->UserCallbackData);
    ShaderProgram& program = shape.filler->program_.Switch();
    glUniform2fv(program.Location("HalfSize"), 1, shape.halfSize);
    glUniform1f(program.Location("Radius"), shape.radius);
}

}  // namespace engine
