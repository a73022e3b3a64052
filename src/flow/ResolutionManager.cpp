/*
 * Finds the display's native size, derives one list of window sizes and one of full-screen sizes
 * from it, and switches between them. OnStart runs the detection as a routine because leaving full
 * screen takes frames; BuildLists then fills both lists and matches the current size to an entry.
 * SetResolution and ToggleFullscreen work on those lists and on one remembered index per mode, so
 * they depend on the lists having been built.
 */
#include "flow/ResolutionManager.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/log/Log.h"

namespace game {

// Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfToEven(double value) {
    // The default floating-point rounding mode is to nearest, ties to even.
    return static_cast<int>(std::nearbyint(value));
}

engine::Display* ResolutionManager::display() const {
    return engine().GetSystem<engine::Display>();
}

void ResolutionManager::OnCreate() {
    Instance = this;
}

void ResolutionManager::OnDestroy() {
    // Clears the shared handle only if it still points here, so a newer manager that has taken
    // over keeps its place.
    if (Instance == this) Instance = nullptr;
}

void ResolutionManager::OnStart() {
    if (!display()) {
        engine::Log::Error("ResolutionManager: no display to control");
        return;
    }
    StartRoutine(FindDisplayResolution());
}

engine::Routine ResolutionManager::FindDisplayResolution() {
    engine::Display& screen = *display();
    if (screen.desktopMacOS() || !screen.fullScreen()) {
        DisplayResolution = screen.currentResolution();
    } else {
        // In full screen the display shows the game's mode: leave it to read the native one.
        const engine::Resolution fullScreenMode = screen.currentResolution();
        screen.SetResolution(screen.screenWidth(), screen.screenHeight(), false);
        // The mode change needs frames to take effect; reading at once could still return the
        // game's mode. The wait after restoring full screen serves BuildLists in the same way, as
        // it compares the current screen size.
        co_await engine::NextFrame{};
        co_await engine::NextFrame{};
        DisplayResolution = screen.currentResolution();
        screen.SetResolution(fullScreenMode.width, fullScreenMode.height, true);
        co_await engine::NextFrame{};
    }
    BuildLists();
}

void ResolutionManager::BuildLists() {
    const int nativeWidth = DisplayResolution.width, nativeHeight = DisplayResolution.height;
    WindowedResolutions.clear();
    FullscreenResolutions.clear();
    // Rejecting a zero or negative size here also protects the division by nativeWidth below.
    if (nativeWidth <= 0 || nativeHeight <= 0) {
        engine::Log::Error("ResolutionManager: the display reports {}x{}", nativeWidth,
                           nativeHeight);
        return;
    }
    const double windowedAspect = FixedAspectRatio ? TargetAspectRatio : WindowedAspectRatio;
    for (int width : resolutions) {
        // Leaves room around a window. On a 1920x1080 display the limits are 1536 and 864: a width
        // of 1600 is dropped from both lists, while 1280 at a 16:9 aspect gives 1280x720 and
        // enters both.
        if (width >= nativeWidth || width >= 0.8 * nativeWidth) continue;
        const int windowedHeight = RoundHalfToEven(width / windowedAspect);
        if (windowedHeight < 0.8 * nativeHeight)
            WindowedResolutions.push_back({width, windowedHeight});
        // The display's own aspect, multiplied out so that exact halves stay exact.
        FullscreenResolutions.push_back(
            {width, RoundHalfToEven(double(width) * nativeHeight / nativeWidth)});
    }
    // The native size is added without conditions, so the full-screen list is not empty after a
    // successful build.
    FullscreenResolutions.push_back({nativeWidth, nativeHeight});
    const glm::ivec2 half{nativeWidth / 2, nativeHeight / 2};
    // Half the native size, 960x540 on a 1920x1080 display, is added only when it is wider than
    // the first configured width and not listed already. It lands behind the native entry, hence
    // the sort.
    if (!resolutions.empty() && half.x > resolutions.front() &&
        std::find(FullscreenResolutions.begin(), FullscreenResolutions.end(), half) ==
            FullscreenResolutions.end())
        FullscreenResolutions.push_back(half);
    std::stable_sort(FullscreenResolutions.begin(), FullscreenResolutions.end(),
                     [](const glm::ivec2& a, const glm::ivec2& b) { return a.x < b.x; });

    engine::Display& screen = *display();
    const glm::ivec2 current{screen.screenWidth(), screen.screenHeight()};
    const bool fullScreen = screen.fullScreen();
    auto& searched = fullScreen ? FullscreenResolutions : WindowedResolutions;
    int& searchedIndex = fullScreen ? currFullscreenRes : currWindowedRes;
    int& otherIndex = fullScreen ? currWindowedRes : currFullscreenRes;
    // The mode not in use starts at its last entry. An empty windowed list gives -1, which
    // SetResolution accepts as a request to keep the current size.
    otherIndex =
        static_cast<int>((fullScreen ? WindowedResolutions : FullscreenResolutions).size()) - 1;
    const auto found = std::find(searched.begin(), searched.end(), current);
    // A size already in the list only needs its index recorded; an unlisted one is replaced by the
    // last entry.
    if (found != searched.end()) {
        searchedIndex = static_cast<int>(found - searched.begin());
    } else if (!searched.empty()) {
        SetResolution(static_cast<int>(searched.size()) - 1, fullScreen);
    }
}

void ResolutionManager::SetResolution(int index, bool fullscreen) {
    engine::Display* screen = display();
    if (!screen) {
        engine::Log::Error("ResolutionManager: no display to control");
        return;
    }
    const auto& list = fullscreen ? FullscreenResolutions : WindowedResolutions;
    glm::ivec2 size;
    if (index >= 0 && index < static_cast<int>(list.size())) {
        size = list[index];
        (fullscreen ? currFullscreenRes : currWindowedRes) = index;
    } else if (!fullscreen && list.empty()) {
        // A display too narrow for any windowed entry: windowed mode keeps the current size.
        size = {screen->screenWidth(), screen->screenHeight()};
    } else {
        engine::Log::Error("ResolutionManager: no {} resolution {}",
                           fullscreen ? "full-screen" : "windowed", index);
        return;
    }
    engine::Log::Info("Setting resolution to {}x{}", size.x, size.y);
    // Has to be read before the switch, which changes the answer.
    const bool wasFullScreen = screen->fullScreen();
    screen->SetResolution(size.x, size.y, fullscreen);
    if (screen->desktopMacOS()) {
        // Cancels a reapply still waiting from an earlier call, which would otherwise bring back
        // the older size.
        StopAllRoutines();
        if (wasFullScreen && !fullscreen) StartRoutine(ReapplyResolution(size.x, size.y));
    }
}

engine::Routine ResolutionManager::ReapplyResolution(int width, int height) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    engine::Display& screen = *display();
    const glm::ivec2 recorded{screen.screenWidth(), screen.screenHeight()};
    // Watches for up to five seconds, in unscaled time so that a paused game does not prolong it.
    // The first change of size is answered by applying the requested size once more, and the
    // routine ends.
    const double until = engine().time().unscaledTime() + 5.0;
    while (engine().time().unscaledTime() < until) {
        const glm::ivec2 now{screen.screenWidth(), screen.screenHeight()};
        if (now != recorded) {
            engine::Log::Info("Resize! {}x{}", now.x, now.y);
            screen.SetResolution(width, height, screen.fullScreen());
            co_return;
        }
        co_await engine::NextFrame{};
    }
    engine::Log::Info("End waiting");
}

void ResolutionManager::ToggleFullscreen() {
    engine::Display* screen = display();
    if (!screen) return;
    // Each mode returns to the entry it used last, since SetResolution keeps a separate index for
    // each.
    if (screen->fullScreen())
        SetResolution(currWindowedRes, false);
    else
        SetResolution(currFullscreenRes, true);
}

void ResolutionManager::PrintCurrentResolution() {
    if (engine::Display* screen = display()) {
        const engine::Resolution current = screen->currentResolution();
        engine::Log::Info("Current res: {}x{}", current.width, current.height);
    }
}

}  // namespace game
