#pragma once

namespace engine {

// Frame timing, advanced by the engine once per frame. Scaled values stop while timeScale is 0;
// unscaled ones always run.
class Time {
  public:
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float timeScale() const { return timeScale_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    float maximumDeltaTime() const { return maximumDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    long frameCount() const { return frameCount_; }
    int targetFrameRate() const { return targetFrameRate_; }
    bool inFixedStep() const { return inFixedStep_; }

    void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds > 0.0f ? seconds : 0.02f; }
    void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }
    // -1 lets the platform choose (vsync in a window, as fast as possible headless).
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Engine side: begins a frame that took `unscaledSeconds` of real (or fixed) time.
    void BeginFrame(float unscaledSeconds);
    // Engine side: true while there is a fixed step due; advances fixed time when it answers yes.
    bool NextFixedStep();
    void EndFixedSteps() { inFixedStep_ = false; }

  private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float fixedDeltaTime_ = 0.02f;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedTime_ = 0.0;
    long frameCount_ = 0;
    int targetFrameRate_ = -1;
    bool inFixedStep_ = false;
};

}  // namespace engine
