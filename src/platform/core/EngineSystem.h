#pragma once

namespace engine {

// A platform service the engine drives inside its frame (physics, rendering, audio). Systems
// are added by whoever owns them and must be removed before they are destroyed.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // One fixed step: simulate, then deliver the step's callbacks to components.
    virtual void FixedStep(float) {}
    // After destructions and scene changes at the end of each frame.
    virtual void EndOfFrame() {}
    // Draws the frame; not called headless.
    virtual void Render() {}
};

}  // namespace engine
