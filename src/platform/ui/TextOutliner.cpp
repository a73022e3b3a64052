#include "platform/ui/TextOutliner.h"

#include "platform/render/ShaderProgram.h"

// ShaderProgram brings in the GL API, which must come before any other GL header.
#include <imgui.h>

namespace engine {

namespace {

// The outline is what eight copies of the glyph, offset round a ring and blended one over
// another, would leave; the fill goes over it. UVs stay highp: a large atlas needs every texel.
constexpr const char* kFragment = R"(
precision highp float;
uniform sampler2D Texture;
uniform vec4 OutlineColor;
uniform vec2 OutlineRadius;
in vec2 Frag_UV;
in vec4 Frag_Color;
layout(location = 0) out vec4 Out_Color;
const vec2 kRing[8] = vec2[8](vec2(1.0, 0.0), vec2(-1.0, 0.0), vec2(0.0, 1.0), vec2(0.0, -1.0),
                              vec2(0.7, 0.7), vec2(-0.7, 0.7), vec2(0.7, -0.7), vec2(-0.7, -0.7));
void main() {
    float fill = Frag_Color.a * texture(Texture, Frag_UV).a;
    float bare = 1.0;
    for (int i = 0; i < 8; ++i)
        bare *= 1.0 - OutlineColor.a * texture(Texture, Frag_UV + kRing[i] * OutlineRadius).a;
    float outline = (1.0 - bare) * (1.0 - fill);
    float alpha = fill + outline;
    vec3 color = Frag_Color.rgb * fill + OutlineColor.rgb * outline;
    Out_Color = vec4(alpha > 0.0 ? color / alpha : color, alpha);
}
)";

}  // namespace

TextOutliner::TextOutliner(bool glES) : program_(glES, kFragment) {}

void TextOutliner::NewFrame() {
    styles_.clear();
}

void TextOutliner::Begin(ImDrawList& list, const ImFont& face, float size, const Color& outline,
                         float width) {
    width_ = width;
    // Screen pixels to atlas texels, then to UV units.
    const float texels = width * face.FontSize / size;
    uvWidth_[0] = texels * face.ContainerAtlas->TexUvScale.x;
    uvWidth_[1] = texels * face.ContainerAtlas->TexUvScale.y;
    // Without the program the glyphs still show, through ImGui's own, unoutlined.
    if (!program_.ok()) return;
    styles_.push_back(
        {this, {outline.r, outline.g, outline.b, outline.a}, {uvWidth_[0], uvWidth_[1]}});
    list.AddCallback(&TextOutliner::Apply, &styles_.back());
}

void TextOutliner::AddLine(ImDrawList& list, const ImFont& face, float size, const ImVec2& at,
                           uint32_t fill, const char* begin, const char* end) {
    const int first = list.VtxBuffer.Size;
    list.AddText(&face, size, at, fill, begin, end);
    // Each glyph is a quad of four vertices, corners 0 and 2 opposite; it grows by the outline on
    // every side, its UVs with it, so the outline is drawn from the atlas padding round the glyph.
    for (int quad = first; quad + 4 <= list.VtxBuffer.Size; quad += 4) {
        ImDrawVert* corners = &list.VtxBuffer[quad];
        const ImVec2 middle((corners[0].pos.x + corners[2].pos.x) * 0.5f,
                            (corners[0].pos.y + corners[2].pos.y) * 0.5f);
        for (int i = 0; i < 4; ++i) {
            ImDrawVert& vertex = corners[i];
            const float x = vertex.pos.x < middle.x ? -1.0f : 1.0f;
            const float y = vertex.pos.y < middle.y ? -1.0f : 1.0f;
            vertex.pos.x += x * width_;
            vertex.pos.y += y * width_;
            vertex.uv.x += x * uvWidth_[0];
            vertex.uv.y += y * uvWidth_[1];
        }
    }
}

void TextOutliner::End(ImDrawList& list) {
    if (program_.ok()) list.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

void TextOutliner::Apply(const ImDrawList*, const ImDrawCmd* command) {
    const Style& style = *static_cast<const Style*>(command->UserCallbackData);
    ShaderProgram& program = style.outliner->program_.Switch();
    glUniform4fv(program.Location("OutlineColor"), 1, style.color);
    glUniform2fv(program.Location("OutlineRadius"), 1, style.radius);
}

}  // namespace engine
