#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace game {

// One burst of copies flying from the touch point to a HUD counter. Copies, their points and
// flags share an index; positions are screen pixels.
struct CounterBurst {
    std::vector<engine::Handle<engine::GameObject>> coins;  // the copies
    std::vector<bool> setTarget;       // the copy has reached its scatter point
    std::vector<glm::vec3> targets;    // the scatter point of each copy (z = 0)
    std::vector<glm::vec2> positions;  // where each copy is now
    bool start = false;                // the burst is running
};

// What a burst owner flies (CoinAnimation, KeyAnimation): `coinCount` copies of a template that
// scatter around the touch point, then fly to the HUD icon tagged `IconTag()` and hide there.
// The copies stay under the owner, hidden, for as long as the scene lives.
class FlyToCounter : public engine::Component {
  public:
    engine::TemplateRef coin;  // the picture that flies
    int coinCount = 5;
    glm::vec2 _coinPoint{0.0f};             // screen point of the HUD icon
    std::vector<CounterBurst> coinsEffect;  // every burst started so far

    // Starts one burst at the pointer's position.
    void StartBurst();

  protected:
    struct Look {
        float scale;         // of each copy
        float counterSpeed;  // share of the screen height per second and random step
        const char* iconTag;
    };
    explicit FlyToCounter(Look look) : look_(look) {}

    void OnCreate() override;
    void OnUpdate() override;

  private:
    // Puts a copy, a child of this owner, with its pivot on a screen point.
    void Place(engine::GameObject& copy, glm::vec2 screenPoint) const;

    Look look_;
};

}  // namespace game
