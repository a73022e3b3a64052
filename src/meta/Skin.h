#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/scene/TemplateRef.h"

namespace game {

class HandLook;

// A pickup in a level that the hero webs and pulls into the hand: a key, a chest of coins that
// wins the level, or a skin the hero then wears for the rest of the level. It acts once, whoever
// delivers it (the hero's hand or a rope pulling it).
class Skin : public engine::Component {
  public:
    bool key = false;
    bool chest = false;
    engine::Handle<engine::GameObject> hand;  // the rotating model
    engine::TemplateRef vfx;                  // spawned when it is taken
    float speed = 10.0f;                      // degrees per second about each axis
    int whatSkin = 0;
    bool specialSkin = false;  // shows skin 9's own hand model
    engine::Handle<engine::GameObject> specialSkinHand;
    engine::Handle<engine::GameObject> hookRope;  // removed when the skin is taken
    engine::Handle<HandLook> handMesh;            // `hand`'s, taken whenever it is enabled
    bool isAllBasicSkinsUnlocked = false;

    // The pickup is taken.
    void Getit();
    // A skin, 0.5 s after it was taken: the hero wears it and the pickup goes.
    void Hide();
    // Delayed steps.
    void HideCoinsAnimation();
    void ChestWin();
    void KeyGone();

    bool taken() const { return _taken; }

  protected:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

  private:
    void Spawn(const glm::vec3& at);
    void TakeKey();
    void TakeChest();
    void TakeSkin();
    bool _taken = false;
};

}  // namespace game
