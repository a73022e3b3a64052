#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace game {

// The publisher's consent panel. It waits hidden until the services ask for consent, then
// blocks the game beneath until the player accepts or refuses; it lives for the whole run, so
// the world that loads meanwhile does not take it away.
class VexloGdpr : public engine::Component {
  public:
    static inline engine::Handle<VexloGdpr> Instance;

    engine::Handle<engine::GameObject> panel;
    // Told the player's answer: true when consent is given.
    engine::Event<bool> onValidated;

    void ShowGDPR();
    void Accept() { Answer(true); }
    void Refuse() { Answer(false); }

  protected:
    void OnCreate() override;

  private:
    void Answer(bool consent);
};

}  // namespace game
