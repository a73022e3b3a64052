/*
 * Answers display queries from the engine's screen and a fixed native mode, without a window.
 */
#include "platform/window/HeadlessDisplay.h"

#include "platform/core/Engine.h"

namespace engine {

HeadlessDisplay::HeadlessDisplay(Engine& engine, Resolution native, bool fullScreen,
                                 bool desktopMacOS)
    : engine_(engine), native_(native), fullScreen_(fullScreen), desktopMacOS_(desktopMacOS) {
    // Starting in full screen sizes the engine's screen to the native mode; otherwise it keeps its
    // size.
    if (fullScreen_) engine_.screen() = {native.width, native.height};
}

int HeadlessDisplay::screenWidth() const {
    return engine_.screen().width;
}

int HeadlessDisplay::screenHeight() const {
    return engine_.screen().height;
}

Resolution HeadlessDisplay::currentResolution() const {
    // After SetResolution(800, 600, true) this gives 800x600 at the native refresh rate.
    if (!fullScreen_) return native_;
    return {screenWidth(), screenHeight(), native_.refreshRate};
}

void HeadlessDisplay::SetResolution(int width, int height, bool fullScreen) {
    fullScreen_ = fullScreen;
    engine_.screen() = {width, height};
}

}  // namespace engine
