#pragma once

#include <memory>

namespace engine {

class ShaderProgram;

// A program of ours standing in for the ImGui OpenGL3 backend's own, for the draw commands that
// follow a callback in a draw list: it reads the backend's vertex buffer (ImGui's vertex layout,
// `Frag_UV` and `Frag_Color` for the fragment shader) with the backend's projection. An
// ImDrawCallback_ResetRenderState after those commands gives the backend its state back.
// Needs the window's GL context current for construction, use and destruction.
class UiProgram {
  public:
    // `fragmentSource` is GLSL ES 3.00 without its version line, writing `Out_Color`.
    UiProgram(bool glES, const char* fragmentSource);
    ~UiProgram();
    UiProgram(const UiProgram&) = delete;
    UiProgram& operator=(const UiProgram&) = delete;

    bool ok() const;
    // From inside a draw-list callback, while ImGui renders its draw data: makes this program
    // current in the backend's place. Returns it for its uniforms.
    ShaderProgram& Switch() const;

  private:
    std::unique_ptr<ShaderProgram> program_;
};

}  // namespace engine
