#pragma once

#include <cstdint>
#include <deque>

#include "platform/ui/UiProgram.h"

struct ImDrawCmd;
struct ImDrawList;
struct ImVec2;

namespace engine {

// Plain rounded rectangles, each one quad whose corners a program cuts round by the distance to
// the rounded edge, with the one-pixel smooth edge of ImGui's own fill. ImGui fills the shape as
// a fan of long thin triangles, which costs a software rasteriser several times its area; it
// still draws them when the program is not available.
class RoundedRectFiller {
  public:
    explicit RoundedRectFiller(bool glES);

    // Forgets the shapes of the frame drawn last; call before filling a frame's draw lists.
    void NewFrame();
    // A rectangle between the corners `min` and `max` (ImGui's screen pixels) in `color`, its
    // corners rounded by `rounding` pixels (within what ImGui allows for its size).
    void Add(ImDrawList& list, const ImVec2& min, const ImVec2& max, uint32_t color,
             float rounding);

  private:
    // The uniforms of one shape, read by the draw list's callback at render time.
    struct Shape {
        const RoundedRectFiller* filler;
        float halfSize[2];
        float radius;
    };

    static void Apply(const ImDrawList* list, const ImDrawCmd* command);

    UiProgram program_;
    // A deque, so the callbacks' pointers stay valid while a frame adds shapes.
    std::deque<Shape> shapes_;
};

}  // namespace engine
