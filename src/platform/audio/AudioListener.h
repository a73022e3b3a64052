#pragma once

namespace engine {

// The global audio controls: one volume over every sound (0..1) and a pause of all audio, kept
// by the engine for as long as it runs.
class AudioListener {
  public:
    static float volume() { return controls().volume; }
    // Clamped into 0..1.
    static void SetVolume(float volume);
    static bool pause() { return controls().pause; }
    static void SetPause(bool pause) { controls().pause = pause; }

  private:
    struct Controls {
        float volume = 1.0f;
        bool pause = false;
    };
    static Controls& controls();
};

}  // namespace engine
