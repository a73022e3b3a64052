#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// The stars of a won level on the win panel; star 0 always shows.
class Score : public engine::Component {
  public:
    static inline engine::Handle<Score> Instance;

    std::vector<engine::Handle<engine::GameObject>> starts;

    // `score` is the share of the level's enemies hit in the head: 0.3 earns a second star, 0.6
    // a third, and the stars earned are kept for the world's boss collection.
    void GetResult(float score);

  protected:
    void OnCreate() override { Instance = this; }
};

}  // namespace game
