#pragma once

namespace engine {

// The global audio controls: one volume over every sound (0..1) and a pause of all audio.
class AudioListener {
  public:
    static float volume() { return volume_; }
    // Clamped into 0..1.
    static void SetVolume(float volume);
    static bool pause() { return pause_; }
    static void SetPause(bool pause) { pause_ = pause; }

  private:
    static inline float volume_ = 1.0f;
    static inline bool pause_ = false;
};

}  // namespace engine
