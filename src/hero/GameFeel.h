#pragma once

#include <array>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/render/Renderer.h"

namespace game {

// How hits land, on the hero's object: a short stop of the game's time on a kill, slow motion on
// a level's last enemy, a shake of the view on blasts and boss hits (while the player asks for
// reduced motion: no shake, no slow motion, and slower camera swings), a flash on the body part
// struck. All of it runs on real time, so it ends on time however slow the game runs meanwhile, and
// hands the time scale back only if nothing else (the pause, an advert) changed it in between.
// Headless runs keep the game's time as it is.
class GameFeel : public engine::Component {
  public:
    static inline engine::Handle<GameFeel> Instance;
    // The stored switch of the settings panel: 1 keeps the view still.
    static constexpr std::string_view kReducedMotionKey = "ReducedMotion";
    // How fast the camera swings round in jumps and stops with reduced motion, as a share.
    static constexpr float kReducedCameraSwing = 0.35f;

    float hitStopSeconds = 0.07f;
    float hitStopScale = 0.02f;
    float slowMotionSeconds = 1.2f;
    float slowMotionScale = 0.3f;
    float flashSeconds = 0.08f;
    engine::Color flashColor{1.0f, 1.0f, 1.0f, 1.0f};  // light the struck part gives off

    // An enemy went down: the last of the level in slow motion, any other with a hit-stop.
    void Kill(bool lastOfTheLevel);
    void Shake(float strength, float seconds);
    void Flash(engine::GameObject& part);

    bool reducedMotion() const;
    // The share of its speed the camera swings round at: 1, less with reduced motion.
    static float CameraSwing();
    float shakeLeft() const { return _shakeLeft; }

  protected:
    void OnCreate() override { Instance = this; }
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    void SlowTime(float scale, float seconds);
    void RestoreTime();

    float _timeLeft = 0.0f;
    float _appliedScale = 1.0f, _scaleBefore = 1.0f;
    float _shakeLeft = 0.0f, _shakeLength = 0.0f, _shakeStrength = 0.0f;
    bool _viewMoved = false;  // the camera's view is off its place
    struct Flashing {
        engine::Handle<engine::Renderer> renderer;
        engine::Color emission;
        float left = 0.0f;
    };
    std::array<Flashing, 8> _flashes;
};

}  // namespace game
