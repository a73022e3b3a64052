/*
 * The first component claims the instance and a later one destroys its whole object; an answer
 * hides the panel before the listeners hear it.
 */
#include "services/VexloGdpr.h"

#include "platform/core/Engine.h"

namespace game {

void VexloGdpr::OnCreate() {
    if (Instance) {
        engine().Destroy(gameObject());
        return;
    }
    Instance = this;
    // Only a root object is marked here; a child goes wherever its parent goes.
    if (!gameObject().parent()) engine().DontDestroyOnLoad(gameObject());
}

void VexloGdpr::ShowGDPR() {
    if (panel) panel->SetActive(true);
}

void VexloGdpr::Answer(bool consent) {
    if (panel) panel->SetActive(false);
    onValidated.Raise(consent);
}

}  // namespace game
