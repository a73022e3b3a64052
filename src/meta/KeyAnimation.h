#pragma once

#include "meta/FlyToCounter.h"

namespace game {

// Keys flying to the HUD's key icons (tagged "Key Icon") when a key is picked up.
class KeyAnimation : public FlyToCounter {
  public:
    static inline engine::Handle<KeyAnimation> Instance;

    KeyAnimation() : FlyToCounter({1.5f, 0.4f, "Key Icon"}) {}

    // One burst of keys from the touch point.
    void GetKey() { StartBurst(); }

  protected:
    void OnCreate() override {
        Instance = this;
        FlyToCounter::OnCreate();
    }
};

}  // namespace game
