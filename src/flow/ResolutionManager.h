#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/window/Display.h"

namespace game {

// The selectable screen resolutions: at the first frame it finds the display's native mode and
// builds one list for windowed and one for full-screen mode from a fixed set of widths; buttons
// switch to an entry or between the modes.
class ResolutionManager : public engine::Component {
  public:
    static inline engine::Handle<ResolutionManager> Instance;
    static inline bool FixedAspectRatio = true;
    static inline float TargetAspectRatio = 4.0f / 3.0f;
    static inline float WindowedAspectRatio = 4.0f / 3.0f;

    std::vector<int> resolutions{600, 800, 1024, 1280, 1400, 1600, 1920};
    engine::Resolution DisplayResolution;
    std::vector<glm::ivec2> WindowedResolutions;
    std::vector<glm::ivec2> FullscreenResolutions;
    int currWindowedRes = 0;
    int currFullscreenRes = 0;

    void SetResolution(int index, bool fullscreen);
    void ToggleFullscreen();
    // Logs the display's current mode.
    void PrintCurrentResolution();

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    engine::Routine FindDisplayResolution();
    engine::Routine ReapplyResolution(int width, int height);
    // Fills both lists from DisplayResolution and selects the entries of the current screen.
    void BuildLists();
    engine::Display* display() const;
};

// A height rounded to the nearest whole number, halves to the even neighbour.
int RoundHalfToEven(double value);

}  // namespace game
