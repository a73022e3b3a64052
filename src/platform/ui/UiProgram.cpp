#include "platform/ui/UiProgram.h"

#include "platform/render/ShaderProgram.h"

// ShaderProgram brings in the GL API, which must come before any other GL header.
#include <imgui.h>

#include <cstddef>

namespace engine {

namespace {

// ImGui's vertex layout, at fixed locations: Switch points them at the backend's buffer.
constexpr GLuint kPosition = 0, kUv = 1, kColor = 2;

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 Position;
layout(location = 1) in vec2 UV;
layout(location = 2) in vec4 Color;
uniform mat4 ProjMtx;
out vec2 Frag_UV;
out vec4 Frag_Color;
void main() {
    Frag_UV = UV;
    Frag_Color = Color;
    gl_Position = ProjMtx * vec4(Position, 0.0, 1.0);
}
)";

}  // namespace

UiProgram::UiProgram(bool glES, const char* fragmentSource)
    : program_(std::make_unique<ShaderProgram>(glES, kVertex, fragmentSource)) {}

UiProgram::~UiProgram() = default;

bool UiProgram::ok() const {
    return program_->ok();
}

ShaderProgram& UiProgram::Switch() const {
    // The backend's projection of the draw data, worked out again rather than read back from its
    // program: a query of GL state can stall a phone's driver.
    const ImDrawData& data = *ImGui::GetDrawData();
    const float left = data.DisplayPos.x, right = left + data.DisplaySize.x;
    const float top = data.DisplayPos.y, bottom = top + data.DisplaySize.y;
    const GLfloat projection[4][4] = {
        {2.0f / (right - left), 0.0f, 0.0f, 0.0f},
        {0.0f, 2.0f / (top - bottom), 0.0f, 0.0f},
        {0.0f, 0.0f, -1.0f, 0.0f},
        {(right + left) / (left - right), (top + bottom) / (bottom - top), 0.0f, 1.0f},
    };
    program_->Use();
    glUniformMatrix4fv(program_->Location("ProjMtx"), 1, GL_FALSE, &projection[0][0]);
    glUniform1i(program_->Location("Texture"), 0);
    // The backend's vertex buffer is bound; its attribute locations need not be ours.
    const auto attribute = [](GLuint location, GLint count, GLenum type, GLboolean normalized,
                              size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type, normalized, sizeof(ImDrawVert),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(kPosition, 2, GL_FLOAT, GL_FALSE, offsetof(ImDrawVert, pos));
    attribute(kUv, 2, GL_FLOAT, GL_FALSE, offsetof(ImDrawVert, uv));
    attribute(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(ImDrawVert, col));
    return *program_;
}

}  // namespace engine
