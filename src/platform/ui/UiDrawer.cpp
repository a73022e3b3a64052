/*
 * Turns a frame's laid-out canvases into ImGui draw commands and renders them with ImGui's OpenGL3
 * backend. Draw makes the contexts current, rebuilds the layout, grows the font atlas where the
 * texts need it, and only then opens an ImGui frame and walks the nodes in layout order, handing
 * images, texts and raw images to their own routines. Those routines share the Impl: the screen
 * height and renderer are set before the first node is drawn, and the point, line and string
 * buffers are scratch storage reused from call to call. Node rectangles have y growing upward, so
 * their points pass through Flip on the way to ImGui.
 */
#include "platform/ui/UiDrawer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RoundedRectFiller.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFitter.h"
#include "platform/ui/TextOutliner.h"
#include "platform/ui/TextTable.h"
#include "platform/ui/UiFont.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiTextureCache.h"

namespace engine {

namespace {

// Channels are clamped to 0..1 and rounded to 8 bits, so 0.5 becomes 128.
ImU32 ToImGui(const Color& color) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a));
}

// The GL backend casts the id back to a texture name; widening to pointer size first avoids a cast
// between different sizes.
ImTextureID ToTextureId(uint32_t texture) {
    return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(texture));
}

}  // namespace

struct UiDrawer::Impl {
    SDL_Window* window;
    SDL_GLContext glContext;
    ImGuiContext* context;
    UiLayout layout;
    std::unique_ptr<UiFont> font;
    std::unique_ptr<TextOutliner> outliner;
    std::unique_ptr<RoundedRectFiller> roundedRects;
    UiTextureCache textures;
    std::vector<glm::vec2> fan;
    // Views, not copies: the characters they point at must stay alive until the text is drawn.
    std::vector<std::string_view> lines;
    const TextTable* texts = nullptr;
    // Handed to TextTable::Shown, whose answer may point into it, so finish with one text's string
    // before asking for the next.
    std::string shownBuffer;
    float screenHeight = 0.0f;

    // The renderer may own other contexts; SDL skips the switch when this one is current.
    void MakeCurrent() const {
        // Without a window or a context, whatever GL context the caller has current is used.
        if (window && glContext) SDL_GL_MakeCurrent(window, glContext);
    }
    // What a text shows in the chosen language.
    std::string_view Shown(const Text& text) {
        return texts ? texts->Shown(text.text, shownBuffer) : std::string_view(text.text);
    }
    // Screen pixels (origin bottom left) to ImGui's (origin top left).
    ImVec2 Flip(glm::vec2 point) const { return {point.x, screenHeight - point.y}; }
    void PushClip(ImDrawList& list, const Rect& rect) const {
        // With y upward, the top left corner is (min.x, max.y): on a screen 1000 high, y 100 to
        // 300 becomes 700 to 900. The final true intersects with the clip already pushed, so
        // nested clips can only shrink.
        list.PushClipRect(Flip({rect.min.x, rect.max.y}), Flip({rect.max.x, rect.min.y}), true);
    }

    void LoadGlyphs();
    void DrawNode(ImDrawList& list, const UiNode& node);
    void DrawImage(ImDrawList& list, const UiNode& node, const Image& image);
    void DrawRawImage(ImDrawList& list, const UiNode& node, const RawImage& image) const;
    // A radial fill as triangles; without a sprite they sample the atlas's white pixel.
    void DrawRadial(ImDrawList& list, const UiNode& node, const Image& image, uint32_t texture,
                    ImU32 color);
    void DrawText(ImDrawList& list, const UiNode& node, const Text& text);
    const RenderSystem* renderer = nullptr;  // of the frame being drawn
};

UiDrawer::UiDrawer(SDL_Window* window, void* glContext, bool glES)
    : impl_(std::make_unique<Impl>()) {
    impl_->window = window;
    impl_->glContext = glContext;
    impl_->MakeCurrent();
    impl_->context = ImGui::CreateContext();
    // CreateContext leaves an already current context in place, so the new one is selected before
    // its IO is read.
    ImGui::SetCurrentContext(impl_->context);
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    impl_->font = std::make_unique<UiFont>(*io.Fonts);
    impl_->outliner = std::make_unique<TextOutliner>(glES);
    impl_->roundedRects = std::make_unique<RoundedRectFiller>(glES);
    // The backend picks its shaders by this version line.
    ImGui_ImplOpenGL3_Init(glES ? "#version 300 es" : "#version 330 core");
}

// GL objects go while their context is current, and the backend shuts down before the ImGui
// context it is attached to. The font's file bytes and glyph ranges, which the atlas points into,
// outlive the atlas because impl_ is destroyed after this body.
UiDrawer::~UiDrawer() {
    impl_->MakeCurrent();
    ImGui::SetCurrentContext(impl_->context);
    impl_->outliner.reset();
    impl_->roundedRects.reset();
    ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(impl_->context);
}

bool UiDrawer::hasChineseFont() const {
    return impl_->font->hasChineseGlyphs();
}

void UiDrawer::Draw(Engine& engine) {
    Impl& impl = *impl_;
    impl.MakeCurrent();
    ImGui::SetCurrentContext(impl.context);
    impl.layout.Build(engine);
    impl.texts = engine.GetSystem<TextTable>();
    // Needs the new nodes and the text table, and must come before NewFrame: ImGui locks the atlas
    // while a frame is open.
    impl.LoadGlyphs();
    impl.renderer = engine.GetSystem<RenderSystem>();

    ImGuiIO& io = ImGui::GetIO();
    const Screen& screen = engine.screen();
    int drawableWidth = screen.width, drawableHeight = screen.height;
    if (impl.window) SDL_GL_GetDrawableSize(impl.window, &drawableWidth, &drawableHeight);
    io.DisplaySize = ImVec2(static_cast<float>(screen.width), static_cast<float>(screen.height));
    // On a dense display the drawable has more pixels than the screen has units: 1600 over 800
    // gives a scale of 2. The floor of 1 avoids dividing by zero.
    io.DisplayFramebufferScale =
        ImVec2(static_cast<float>(drawableWidth) / std::max(screen.width, 1),
               static_cast<float>(drawableHeight) / std::max(screen.height, 1));
    // ImGui asserts that the frame time is positive, so a zero delta is raised to 0.1 ms.
    io.DeltaTime = std::max(engine.time().unscaledDeltaTime(), 1e-4f);
    impl.screenHeight = static_cast<float>(screen.height);

    ImGui_ImplOpenGL3_NewFrame();
    ImGui::NewFrame();
    impl.outliner->NewFrame();
    impl.roundedRects->NewFrame();
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    for (const UiNode& node : impl.layout.nodes())
        impl.DrawNode(list, node);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

// Notes what the laid-out texts need, disabled ones included, and pays for a rebuild and upload
// only when something is new.
void UiDrawer::Impl::LoadGlyphs() {
    bool grew = false;
    for (const UiNode& node : layout.nodes()) {
        for (const auto& component : node.object->components()) {
            if (typeid(*component) != typeid(Text)) continue;
            const auto& text = static_cast<const Text&>(*component);
            // The call stands left of the ||, so it runs even when an earlier text has already
            // grown the atlas; the other way round, later texts would go unnoted.
            grew = font->Want(Shown(text)) || grew;
            grew =
                font->WantOutline(UiFont::OutlineTexels(text.outlineWidth, text.fontSize)) || grew;
        }
    }
    if (!grew) return;
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    font->Rebuild();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

// Draws the node's enabled components in their own order, inside its clip. Exact types are
// compared, so a component of a derived class is not drawn.
void UiDrawer::Impl::DrawNode(ImDrawList& list, const UiNode& node) {
    PushClip(list, node.clip);
    for (const auto& component : node.object->components()) {
        if (!component->isActiveAndEnabled()) continue;
        const std::type_info& type = typeid(*component);
        if (type == typeid(Image))
            DrawImage(list, node, static_cast<const Image&>(*component));
        else if (type == typeid(Text))
            DrawText(list, node, static_cast<const Text&>(*component));
        else if (type == typeid(RawImage))
            DrawRawImage(list, node, static_cast<const RawImage&>(*component));
    }
    list.PopClipRect();
}

void UiDrawer::Impl::DrawRawImage(ImDrawList& list, const UiNode& node,
                                  const RawImage& image) const {
    // Texture 0 means there is nothing to show: no render system, or no target for this texture.
    const uint32_t texture = renderer ? renderer->TargetTexture(image.texture) : 0u;
    if (!texture) return;
    const Rect& rect = node.screenRect;
    // A drawn texture's rows run bottom to top.
    list.AddImage(ToTextureId(texture), Flip({rect.min.x, rect.max.y}),
                  Flip({rect.max.x, rect.min.y}), ImVec2(0.0f, 1.0f), ImVec2(1.0f, 0.0f),
                  ToImGui(image.DrawnColor(node.alpha)));
}

void UiDrawer::Impl::DrawImage(ImDrawList& list, const UiNode& node, const Image& image) {
    const ImU32 color = ToImGui(image.DrawnColor(node.alpha));
    // An empty sprite gives 0, which below means a plain coloured shape.
    const uint32_t texture = image.sprite.empty() ? 0 : textures.Get(image.sprite.texture);
    if (image.isRadial()) {
        DrawRadial(list, node, image, texture, color);
        return;
    }
    const Rect& rect = node.screenRect;
    const ImVec2 topLeft = Flip({rect.min.x, rect.max.y});
    const ImVec2 bottomRight = Flip({rect.max.x, rect.min.y});
    // The smaller scale keeps corners circular: a radius of 10 at scale (2, 1.5) becomes 15.
    const float rounding = image.cornerRadius * std::min(node.space.scale.x, node.space.scale.y);
    // A bar shows its fill by clipping the whole shape, so rounded ends stay rounded.
    PushClip(list, image.FilledRect(rect));
    if (texture) {
        const Rect& uv = image.sprite.uv;
        list.AddImageRounded(ToTextureId(texture), topLeft, bottomRight, ImVec2(uv.min.x, uv.min.y),
                             ImVec2(uv.max.x, uv.max.y), color, rounding);
    } else {
        roundedRects->Add(list, topLeft, bottomRight, color, rounding);
    }
    if (const std::optional<float> shine = image.GetFloat("_ShineLocation")) {
        // A slanted light band a fifth of the image wide, leaning right.
        const float width = rect.max.x - rect.min.x, height = rect.max.y - rect.min.y;
        // For an image 100 by 50 starting at x = 0, a location of 0.5 puts the band's foot at 50
        // to 70 and its top at 65 to 85. At 1 it lies wholly past the right edge, where the clip
        // hides it.
        const float x = rect.min.x + *shine * width, band = 0.2f * width, lean = 0.3f * height;
        const ImU32 light = ToImGui(Color{1.0f, 1.0f, 1.0f, 0.35f * node.alpha});
        list.AddQuadFilled(Flip({x, rect.min.y}), Flip({x + band, rect.min.y}),
                           Flip({x + band + lean, rect.max.y}), Flip({x + lean, rect.max.y}),
                           light);
    }
    list.PopClipRect();
}

void UiDrawer::Impl::DrawRadial(ImDrawList& list, const UiNode& node, const Image& image,
                                uint32_t texture, ImU32 color) {
    const Rect& rect = node.screenRect;
    image.RadialFan(rect, fan);
    // An empty fill has no triangle to draw.
    if (fan.size() < 3) return;
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const Rect& uv = image.sprite.uv;
    auto uvAt = [&](glm::vec2 point) {
        if (!texture) return atlas.TexUvWhitePixel;
        const glm::vec2 t = (point - rect.min) / rect.size();
        // Sprite texture rows run top to bottom.
        return ImVec2(uv.min.x + (uv.max.x - uv.min.x) * t.x,
                      uv.min.y + (uv.max.y - uv.min.y) * (1.0f - t.y));
    };
    // The texture is set before reserving, because PrimReserve adds its counts to the current draw
    // command.
    list.PushTextureID(texture ? ToTextureId(texture) : atlas.TexID);
    const int triangles = static_cast<int>(fan.size()) - 2;
    // A fan of 5 points makes 3 triangles, hence 9 vertices and 9 indices. PrimVtx writes one of
    // each, so the loop must emit exactly the number reserved.
    list.PrimReserve(triangles * 3, triangles * 3);
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        for (glm::vec2 point : {fan[0], fan[i], fan[i + 1]})
            list.PrimVtx(Flip(point), uvAt(point), color);
    }
    list.PopTextureID();
}

void UiDrawer::Impl::DrawText(ImDrawList& list, const UiNode& node, const Text& text) {
    const std::string_view shown = Shown(text);
    if (shown.empty()) return;
    ImFont* face = font->font();
    if (text.fontSize * node.space.scale.y <= 0.0f) return;
    // Fit fills `lines` and returns the size to draw at. It measures with the same Width as the
    // loop below, so line breaks agree with the drawn widths.
    const float size = TextFitter::Fit(
        text, shown, node.screenRect, node.space.scale.y, texts ? texts->textScale : 1.0f,
        [this](std::string_view piece, float at) { return font->Width(piece, at); }, lines);
    const float blockHeight = size * static_cast<float>(lines.size());
    // Only y matters here, so the width is 0. With three lines of 20 and a corner at y = 100, the
    // block's top is 160 and the lines start at 160, 140 and 120.
    const float blockTop = text.AlignedCorner(node.screenRect, {0.0f, blockHeight}).y + blockHeight;
    const Color drawn = text.DrawnColor(node.alpha);
    const ImU32 color = ToImGui(drawn);
    Color outline = text.outlineColor;
    // The outline fades with its text: 0.8 under a text alpha of 0.5 is drawn at 0.4.
    outline.a *= drawn.a;
    // The width the atlas has room for, in screen pixels.
    const float outlineWidth =
        UiFont::OutlineTexels(text.outlineWidth, text.fontSize) * size / face->FontSize;
    // A width of 2 on a font size of 32 is 4 texels, which at size 48 from the 64-pixel face is 3
    // pixels. An invisible outline takes the plain AddText path.
    const bool outlined = outlineWidth > 0.0f && outline.a > 0.0f;
    if (outlined) outliner->Begin(list, *face, size, outline, outlineWidth);

    // Lines are aligned one by one, so centred text stays centred line by line.
    for (size_t line = 0; line < lines.size(); ++line) {
        const char* begin = lines[line].data();
        const char* end = begin + lines[line].size();
        const float width = font->Width(lines[line], size);
        const float x = text.AlignedCorner(node.screenRect, {width, blockHeight}).x;
        const ImVec2 at = Flip({x, blockTop - size * static_cast<float>(line)});
        if (outlined)
            outliner->AddLine(list, *face, size, at, color, begin, end);
        else
            list.AddText(face, size, at, color, begin, end);
    }
    if (outlined) outliner->End(list);
}

}  // namespace engine
