/*
 * Registers a drawing callback with the renderer once the drawer exists, and removes it before the
 * drawer it uses is destroyed.
 */
#include "platform/ui/UiOverlay.h"

#include "platform/render/RenderSystem.h"
#include "platform/window/Window.h"

namespace engine {

UiOverlay::UiOverlay(Engine& engine, Window& window, RenderSystem& renderer)
    : renderer_(renderer),
      drawer_(window.sdlWindow(), window.glContext(), window.glES()),
      overlayId_(renderer.AddOverlay([this, &engine] { drawer_.Draw(engine); })) {}

UiOverlay::~UiOverlay() {
    renderer_.RemoveOverlay(overlayId_);
}

}  // namespace engine
