#pragma once

#include <cstdint>
#include <deque>

#include "platform/core/Color.h"
#include "platform/ui/UiProgram.h"

struct ImDrawCmd;
struct ImDrawList;
struct ImFont;
struct ImVec2;

namespace engine {

// Outlined text in one pass: each glyph is drawn once, its quad grown by the outline width, by a
// program that takes the fill from the glyph's coverage and the outline from the coverage round
// it, composited as eight outline copies under the fill would be. The text's draw commands sit
// between two callbacks in the ImGui draw list: the first switches to the program, the second
// gives the backend its state back.
class TextOutliner {
  public:
    explicit TextOutliner(bool glES);

    // Forgets the outlines of the frame drawn last; call before filling a frame's draw lists.
    void NewFrame();
    // The lines added until End are drawn with an outline `width` screen pixels wide, for glyphs
    // of `face` at `size` pixels.
    void Begin(ImDrawList& list, const ImFont& face, float size, const Color& outline, float width);
    // One line of text filled with `fill`.
    void AddLine(ImDrawList& list, const ImFont& face, float size, const ImVec2& at, uint32_t fill,
                 const char* begin, const char* end);
    void End(ImDrawList& list);

  private:
    // The uniforms of one outlined text, read by the draw list's callback at render time.
    struct Style {
        TextOutliner* outliner;
        float color[4];
        // The outline's width in atlas UV units, across and down.
        float radius[2];
    };

    static void Apply(const ImDrawList* list, const ImDrawCmd* command);

    UiProgram program_;
    // A deque, so the callbacks' pointers stay valid while a frame adds styles.
    std::deque<Style> styles_;
    // The current text's outline width in screen pixels, and in atlas UV units.
    float width_ = 0.0f;
    float uvWidth_[2] = {};
};

}  // namespace engine
