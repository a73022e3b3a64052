#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace engine {
class Camera;
}

namespace game {

class Player;

// On the hero's object: a ring on what the next shot will take, drawn under the pointer before
// and while the player presses. It runs the hero's own aim, so it shows the body part, object or
// civilian the forgiving aim picks near the finger; while a web holds its first target it shows,
// in the held rope's colour, the point the next press ties it to. A hovering mouse shows it for
// `hoverSeconds` after the pointer last moved; a finger shows it while it touches.
class AimCue : public engine::Component {
  public:
    // A marker with two rings: "Pick" for a shot's target, "Tie" for where a held web ties.
    engine::TemplateRef marker;
    float screenSize = 0.075f;  // the ring across, as a share of the screen's height
    float hoverSeconds = 1.0f;

    // What the cue marks now (nullptr while hidden), and whether it marks a tie.
    const engine::GameObject* marked() const { return _marked.Get(); }
    bool marksTie() const { return _tie; }

  protected:
    void OnStart() override;
    void OnLateUpdate() override;

  private:
    struct Mark {
        glm::vec3 point{0.0f};
        engine::GameObject* object = nullptr;
    };
    // Where the next release would shoot, or nothing when it would not shoot at a target.
    bool PickShot(const Player& hero, const engine::Camera& camera, Mark& mark) const;
    // Where the next press ties the held web to, or nothing.
    bool PickTie(const Player& hero, const engine::Camera& camera, Mark& mark) const;
    bool PointerShown();
    void Show(const Mark& mark, const engine::Camera& camera, bool tie, bool pressing);
    void Hide();

    engine::Handle<engine::GameObject> _ring, _pickRing, _tieRing;
    engine::Handle<engine::GameObject> _marked;
    bool _tie = false;
    glm::vec2 _lastPointer{-1.0f};
    double _lastMoved = -1.0e9;
};

}  // namespace game
