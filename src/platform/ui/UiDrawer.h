#pragma once

#include <memory>

struct SDL_Window;

namespace engine {

class Engine;

// Draws the engine's canvases over the frame through Dear ImGui draw lists, on the window's
// OpenGL ES 3 context, or the desktop core context it falls back to (`glES` false), made current
// for construction, each draw and destruction.
// Call Draw after the 3D pass, before swapping buffers. The drawer owns its ImGui context; it
// reads no input (the event system does that).
class UiDrawer {
  public:
    UiDrawer(SDL_Window* window, void* glContext, bool glES = true);
    ~UiDrawer();
    UiDrawer(const UiDrawer&) = delete;
    UiDrawer& operator=(const UiDrawer&) = delete;

    void Draw(Engine& engine);
    // Whether texts are drawn with a font that has Chinese glyphs.
    bool hasChineseFont() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
