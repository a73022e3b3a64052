#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "webs/Spring.h"

namespace engine {
class LineRenderer;
}

namespace game {

class GameManager;
class Rope;

// Draws a rope body's line: a damped sideways swing while its first end flies, a dip and recover
// after a second shot, and three points over the crane that holds it.
class RopeAnimation : public engine::Component {
  public:
    engine::Handle<Rope> _rope;
    Spring _spring;
    engine::Handle<engine::LineRenderer> _line;
    glm::vec3 _point1{0.0f}, _point2{0.0f};  // the drawn ends
    // The web blob at the second end, the first end, the crane's point.
    engine::Handle<engine::GameObject> tip1, tip2, tip3;
    int quality = 20;  // line segments
    float damper = 14.0f, strength = 800.0f, velocity = 15.0f;
    float waveCount = 3.0f, waveHeight = 1.0f;
    engine::AnimationCurve effectCurve, effectCurve2;
    bool second = false;  // draw the second shot's dip
    engine::AnimationCurve secondShoot;
    float hieght = 0.0f;  // the dip
    bool _oneWave = false;
    engine::Handle<engine::GameObject> test1, test2, test3;  // follow the three tips
    engine::Handle<GameManager> _manager;
    std::string _skinSelectedString = "Skin Selected 10";

    // Segments actually drawn: `quality`, at least one.
    int Segments() const;

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

  private:
    void DrawFirstShot();
    void DrawSecondShot();
    void DrawCrane();
    void ApplySkin();

    int skin_ = -1;  // the worn skin whose material the line has
};

}  // namespace game
