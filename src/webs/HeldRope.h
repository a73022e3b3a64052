#pragma once

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace game {

class HookRope;

// On a hook rope: while its web holds the first target and waits for the press that ties it, the
// rope glows in `heldColor`, pulsing, and a knot marks the held end, so the player sees that the
// next press ties. Grabbed objects and reward pickups fly to the hand instead and show nothing.
class HeldRope : public engine::Component {
  public:
    engine::TemplateRef knot;
    engine::Color heldColor{1.0f, 0.82f, 0.25f, 1.0f};
    float pulseHertz = 1.6f;
    float knotScreenSize = 0.05f;  // the knot across, as a share of the screen's height

    bool holding() const { return _holding; }

  protected:
    void OnStart() override;
    void OnLateUpdate() override;

  private:
    bool Waits(const HookRope& rope) const;
    void PlaceKnot(const HookRope& rope, float pulse);

    engine::Handle<engine::GameObject> _knot;
    engine::Color _startColor, _endColor;  // the line's own colours, given back after the hold
    bool _holding = false;
};

}  // namespace game
