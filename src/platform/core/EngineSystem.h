#pragma once

namespace engine {

// A platform service the engine drives inside its frame (physics, rendering, audio, the window).
// The engine owns its systems (Engine::AddSystem) and calls them in the order they were added.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // At the very start of a frame, before the pointer snapshot (window events, input sources).
    virtual void BeginFrame() {}
    // One fixed step: simulate, then deliver the step's callbacks to components.
    virtual void FixedStep(float) {}
    // After destructions and scene changes at the end of each frame.
    virtual void EndOfFrame() {}
    // Draws the frame; not called headless.
    virtual void Render() {}
};

}  // namespace engine
